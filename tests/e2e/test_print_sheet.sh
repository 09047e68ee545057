#!/usr/bin/env bash
# File > Print shows the print window with the composed portrait and the layouts, the first one
# chosen; the preview lays the copies on the sheet, and OK prints one sheet (into a PDF file
# here), whose rendering has the portrait in every cell of the layout and nothing elsewhere.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
export PELMORA_PRINT_PDF="$E2E_SCRATCH/sheet.pdf"
rm -f "$folder"/[Zz]uruda.sav "$folder"/[Zz]uruda.sav.sac
# A new portrait starts from the first part of every face category, so there is a face to print.
e2e_default_face_settings
command -v pdftoppm >/dev/null || e2e_fail "pdftoppm (poppler-utils) is needed to look at the sheet"

# The first layout, before the shipped ones: copies of 50 x 60 mm, 20 mm from the top of the
# printable area and 15 mm from its left, 10 mm apart from row to row and 8 mm side by side, in 2
# rows of 3. Qt's PDF printer keeps 10 points (3.53 mm) of the page around the printable area.
layout=(20 15 50 60 10 8 2 3)
printable_origin_mm=3.53
# The sheet is looked at to a sixth of a millimetre; every copy lies within half a millimetre of
# its place.
sheet_dpi=150
tolerance_mm=0.5
{
  printf '"e2e 2x3"'
  printf ',"%s"' "${layout[@]}"
  printf '\r\n'
  cat "$folder/PRTSET.DFT"
} >"$E2E_SCRATCH/PRTSET.DFT"
mv "$E2E_SCRATCH/PRTSET.DFT" "$folder/PRTSET.DFT"

# sheet_matches SHEET PORTRAIT: the sheet (a PNG rendered at sheet_dpi) shows the portrait (the
# picture the print lays in each cell) in every cell of the layout, stretched to the cell: the
# portrait's dark lines lie where the cell puts them, to tolerance_mm; the copies are alike, and
# nothing is printed outside the cells.
sheet_matches() {
  /usr/bin/python3 - "$1" "$2" "$sheet_dpi" "$printable_origin_mm" "$tolerance_mm" "${layout[@]}" <<'PYTHON'
import sys
from PIL import Image, ImageChops, ImageDraw, ImageStat

page = Image.open(sys.argv[1]).convert("L")
portrait = Image.open(sys.argv[2]).convert("L")
dpi, origin, tolerance = map(float, sys.argv[3:6])
top, left, width, height, vgap, hgap = map(float, sys.argv[6:12])
rows, cols = int(sys.argv[12]), int(sys.argv[13])
mm = 25.4 / dpi  # a pixel of the sheet
# The box [left, top, right, bottom) of an image's dark pixels; None when it has none.
dark = lambda image: image.point(lambda v: 255 if v < 200 else 0).getbbox()
lines = dark(portrait)
cells = [(origin + left + c * (width + hgap), origin + top + r * (height + vgap))
         for r in range(rows) for c in range(cols)]
problems = []
copies = []
reach = min(hgap, vgap) / 2  # the copy is looked for this far around its cell
scale = (width / portrait.width, height / portrait.height)  # millimetres a pixel of the portrait
for number, (x, y) in enumerate(cells, 1):
    expected = [(x, y)[i % 2] + lines[i] * scale[i % 2] for i in range(4)]
    window = [round(v / mm) for v in (x - reach, y - reach, x + width + reach, y + height + reach)]
    found = dark(page.crop(window))
    if not found:
        problems.append(f"cell {number}: no portrait")
        continue
    off = max(abs((window[i % 2] + found[i]) * mm - expected[i]) for i in range(4))
    if off > tolerance:
        problems.append(f"cell {number}: the portrait lies up to {off:.1f} mm from its place")
    copies.append(page.crop([round(v / mm) for v in (x, y, x + width, y + height)]))
for number, copy in enumerate(copies[1:], 2):
    difference = ImageStat.Stat(ImageChops.difference(copies[0], copy.resize(copies[0].size))).mean[0]
    if difference > 16:
        problems.append(f"copy {number} differs from copy 1 by {difference:.0f} on average")
outside = page.copy()
for x, y in cells:
    box = [round(v / mm) for v in (x - tolerance, y - tolerance, x + width + tolerance, y + height + tolerance)]
    ImageDraw.Draw(outside).rectangle(box, fill=255)
if stray := outside.point(lambda v: 255 if v < 255 else 0).getbbox():
    problems.append(f"printed outside the cells, within {[round(v * mm) for v in stray]} mm")
print("\n".join(problems))
sys.exit(1 if problems else 0)
PYTHON
}

# copies_scaled SHEET OUT PERCENT: the sheet with each cell's copy scaled to PERCENT about the
# cell's centre, on white, within the cell.
copies_scaled() {
  /usr/bin/python3 - "$@" "$sheet_dpi" "$printable_origin_mm" "${layout[@]}" <<'PYTHON'
import sys
from PIL import Image

page = Image.open(sys.argv[1]).convert("RGB")
percent, dpi, origin = map(float, sys.argv[3:6])
top, left, width, height, vgap, hgap = map(float, sys.argv[6:12])
rows, cols = int(sys.argv[12]), int(sys.argv[13])
mm = 25.4 / dpi
for r in range(rows):
    for c in range(cols):
        x, y = origin + left + c * (width + hgap), origin + top + r * (height + vgap)
        box = [round(v / mm) for v in (x, y, x + width, y + height)]
        copy = page.crop(box)
        scaled = copy.resize([round(side * percent / 100) for side in copy.size], Image.LANCZOS)
        cell = Image.new("RGB", copy.size, "white")
        cell.paste(scaled, ((copy.width - scaled.width) // 2, (copy.height - scaled.height) // 2))
        page.paste(cell, box[:2])
page.save(sys.argv[2])
PYTHON
}

e2e_start_pelmora
pelmora=$E2E_PELMORA main=$E2E_MAIN
# File > 印刷(&P)...
e2e_key "$main" alt+f p
print=$(e2e_wait_window '^似顔絵の印刷$' 10) || e2e_fail "the print window did not appear"
e2e_drawn "$print"
e2e_screenshot print-window

# プレビュー, then 閉じる of the preview.
xdotool mousemove --window "$print" 270 170 click 1
preview=$(e2e_wait_window '^印刷プレビュー$' 10) || e2e_fail "the preview did not appear"
e2e_drawn "$preview"
e2e_screenshot print-preview
xdotool mousemove --window "$preview" 215 380 click 1
e2e_wait_gone '^印刷プレビュー$' || true
xdotool search --onlyvisible --name '^印刷プレビュー$' >/dev/null 2>&1 && e2e_fail "the preview did not close"

# O K prints the sheet.
xdotool mousemove --window "$print" 270 80 click 1
for _ in $(seq 1 100); do
  [ -s "$PELMORA_PRINT_PDF" ] && break
  sleep 0.1
done
[ -s "$PELMORA_PRINT_PDF" ] || e2e_fail "nothing was printed"
pdf_ended() { tail -c 64 "$PELMORA_PRINT_PDF" | grep -q '%%EOF'; }
e2e_until 10 pdf_ended || true
e2e_stop "$pelmora"

pdftoppm -r "$sheet_dpi" -png -singlefile "$PELMORA_PRINT_PDF" "$ARTIFACTS/printed-sheet" ||
  e2e_fail "the printed sheet could not be rendered"
# The picture laid in the cells, as the PDF holds it.
portrait=$E2E_SCRATCH/laid-000.png
pdfimages -png -f 1 -l 1 "$PELMORA_PRINT_PDF" "$E2E_SCRATCH/laid" || true
[ -s "$portrait" ] || e2e_fail "the printed sheet holds no picture"
sheet_matches "$ARTIFACTS/printed-sheet.png" "$portrait" || e2e_fail "the printed sheet does not show the layout's copies"
# The check itself must refuse a blank sheet, copies moved by 1 mm, and copies printed at 96 % and
# at 105 % of their cells' size, centred in them (and clipped by them).
convert "$ARTIFACTS/printed-sheet.png" -fill white -colorize 100 "$E2E_SCRATCH/blank.png"
convert "$ARTIFACTS/printed-sheet.png" -roll "+$(awk "BEGIN { print int($sheet_dpi / 25.4 + 0.5) }")+0" \
  "$E2E_SCRATCH/moved.png"
for percent in 96 105; do
  copies_scaled "$ARTIFACTS/printed-sheet.png" "$E2E_SCRATCH/at-$percent.png" "$percent"
done
for planted in blank moved at-96 at-105; do
  sheet_matches "$E2E_SCRATCH/$planted.png" "$portrait" >/dev/null && e2e_fail "the sheet check passed a $planted sheet"
done
echo "print sheet: passed"

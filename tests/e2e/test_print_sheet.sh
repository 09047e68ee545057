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
sheet_dpi=50
{
  printf '"e2e 2x3"'
  printf ',"%s"' "${layout[@]}"
  printf '\r\n'
  cat "$folder/PRTSET.DFT"
} >"$E2E_SCRATCH/PRTSET.DFT"
mv "$E2E_SCRATCH/PRTSET.DFT" "$folder/PRTSET.DFT"

# sheet_matches PNG: the sheet rendered at sheet_dpi shows the portrait in every cell of the
# layout, the same in each, and nothing outside them (but for a pixel or two of smoothing at their
# edges). The portrait's blank base is a shade off the paper's white, so a copy shows to its edges.
sheet_matches() {
  /usr/bin/python3 - "$1" "$sheet_dpi" "$printable_origin_mm" "${layout[@]}" <<'PYTHON'
import sys
from PIL import Image, ImageChops, ImageDraw, ImageStat

page = Image.open(sys.argv[1]).convert("L")
dpi, origin = float(sys.argv[2]), float(sys.argv[3])
top, left, width, height, vgap, hgap = map(float, sys.argv[4:10])
rows, cols = int(sys.argv[10]), int(sys.argv[11])
px = lambda mm: round((origin + mm) * dpi / 25.4)
cells = [(px(left + c * (width + hgap)), px(top + r * (height + vgap)),
          px(left + c * (width + hgap) + width), px(top + r * (height + vgap) + height))
         for r in range(rows) for c in range(cols)]
slack = 2
share_below = lambda image, level: image.point(lambda v: 255 if v < level else 0).histogram()[255] / (
    image.width * image.height)
problems = []
insides = [page.crop((x0 + slack, y0 + slack, x1 - slack, y1 - slack)) for x0, y0, x1, y1 in cells]
for number, inside in enumerate(insides, 1):
    if share_below(inside, 255) < 0.9:
        problems.append(f"cell {number}: {share_below(inside, 255):.0%} of it printed")
    if share_below(inside, 200) < 0.05:
        problems.append(f"cell {number}: no face, {share_below(inside, 200):.0%} of it dark")
for number, inside in enumerate(insides[1:], 2):
    difference = ImageStat.Stat(ImageChops.difference(insides[0], inside.resize(insides[0].size))).mean[0]
    if difference > 16:
        problems.append(f"cell {number} differs from cell 1 by {difference:.0f} on average")
outside = page.copy()
for x0, y0, x1, y1 in cells:
    ImageDraw.Draw(outside).rectangle((x0 - slack, y0 - slack, x1 + slack, y1 + slack), fill=255)
if stray := share_below(outside, 255):
    problems.append(f"{stray:.2%} of the sheet outside the cells printed")
print("\n".join(problems))
sys.exit(1 if problems else 0)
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
sheet_matches "$ARTIFACTS/printed-sheet.png" || e2e_fail "the printed sheet does not show the layout's copies"
# The check itself must refuse a blank sheet and copies moved by 4 mm.
convert "$ARTIFACTS/printed-sheet.png" -fill white -colorize 100 "$E2E_SCRATCH/blank.png"
convert "$ARTIFACTS/printed-sheet.png" -roll +8+0 "$E2E_SCRATCH/moved.png"
for planted in blank moved; do
  sheet_matches "$E2E_SCRATCH/$planted.png" >/dev/null && e2e_fail "the sheet check passed a $planted sheet"
done
echo "print sheet: passed"

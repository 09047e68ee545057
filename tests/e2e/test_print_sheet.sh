#!/usr/bin/env bash
# File > Print shows the print window with the composed portrait and the shipped layouts;
# the preview lays the copies on the sheet, and OK prints one sheet (into a PDF file here).
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
export PELMORA_PRINT_PDF="$E2E_SCRATCH/sheet.pdf"
rm -f "$folder"/[Zz]uruda.sav "$folder"/[Zz]uruda.sav.sac
# A new portrait starts from the first part of every face category, so there is a face to print.
e2e_default_face_settings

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
if command -v pdftoppm >/dev/null; then
  pdftoppm -r 40 -png -singlefile "$PELMORA_PRINT_PDF" "$ARTIFACTS/printed-sheet"
fi
e2e_stop "$pelmora"
echo "print sheet: passed"

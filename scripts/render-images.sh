#!/bin/sh
# Renders the program's pictures from their SVG sources. The PNG and ICO files are
# committed beside the sources, so a build needs neither librsvg nor ImageMagick; run
# this after changing an SVG and commit both.
#
#   resources/img/src/*.svg        -> resources/img/*.png        (at the SVG's own size)
#   resources/img/src/style/*.svg  -> resources/img/style/*.png
#   resources/img/src/app-icon.svg -> packaging/tunecatch.png (256 px)
#                                     app/tunecatch.ico (256 px PNG, 48, 32 and 16 px)
#
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/resources/img/src
img=$root/resources/img
# Any other convert on PATH may flatten transparency; take ImageMagick's own unless told.
convert=${IMAGEMAGICK_CONVERT:-/usr/bin/convert}
[ -x "$convert" ] || convert=convert

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

render() { # svg png [size]
    if [ $# -eq 3 ]; then
        rsvg-convert --width "$3" --height "$3" --format png --output "$2" "$1"
    else
        rsvg-convert --format png --output "$2" "$1"
    fi
}

for svg in "$src"/*.svg; do
    render "$svg" "$img/$(basename "$svg" .svg).png"
done
mkdir -p "$img/style"
for svg in "$src"/style/*.svg; do
    render "$svg" "$img/style/$(basename "$svg" .svg).png"
done

render "$src/app-icon.svg" "$root/packaging/tunecatch.png" 256

# The Windows icon group: ImageMagick stores the 256 px entry PNG-compressed and the
# smaller ones as 32-bit bitmaps with alpha.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 256 48 32 16; do
    render "$src/app-icon.svg" "$tmp/icon-$size.png" "$size"
done
"$convert" "$tmp/icon-256.png" "$tmp/icon-48.png" "$tmp/icon-32.png" "$tmp/icon-16.png" \
    -define png:exclude-chunks=date,time "$root/app/tunecatch.ico"

echo "rendered $(ls "$src"/*.svg "$src"/style/*.svg | wc -l) images and the program icons"

#!/usr/bin/env bash
# Picture quality of our encoder against mpeg2enc on the same frames, for every album in DIR
# that has its frames (vcd.y4m, svcd.y4m as `vistrola-make frames` writes them): the reference
# album and the album family that bench_production makes.
#
#   VISTROLA_BENCH_DIR=DIR build/bin/bench_production --benchmark_filter='Reference|Family'
#   bench/quality.sh DIR BUILD [FORMAT...]
#
# For each album and format (vcd and svcd unless named), mpeg2enc's stream of the frames is made
# once (mpeg2enc_FORMAT.mpv, -f 1 / -f 4) and kept; our whole `vistrola-make mpeg` run is made
# into DIR/ALBUM/q-FORMAT/; then one hold_psnr line per stream (ours first): hold mean and
# minimum, transition mean and minimum, and the largest dip inside a hold.
set -euo pipefail
dir=${1:?DIR}
build=${2:?BUILD}
shift 2
formats=("$@")
[ ${#formats[@]} -gt 0 ] || formats=(vcd svcd)
for album in "$dir"/*/; do
  album=${album%/}
  name=$(basename "$album")
  project="$album/$name.vsa"
  [ -f "$project" ] || continue
  for format in "${formats[@]}"; do
    frames="$album/$format.y4m"
    [ -s "$frames" ] || continue
    theirs="$album/mpeg2enc_$format.mpv"
    if [ ! -s "$theirs" ]; then
      profile=1
      [ "$format" = svcd ] && profile=4
      mpeg2enc -v 0 -f "$profile" -o "$theirs" < "$frames"
    fi
    out="$album/q-$format"
    rm -rf "$out"
    mkdir -p "$out"
    "$build/bin/vistrola-make" mpeg "$project" --out "$out" --format "$format" --log "$out/run.log" > /dev/null
    if grep -q "encoding the album again" "$out/run.log"; then
      echo "$name $format: encoded twice (mplex refused the first stream)"
    fi
    echo "== $name $format (ours, then mpeg2enc)"
    "$build/bin/hold_psnr" "$frames" "$out/album_1.mpg" "$theirs"
  done
done

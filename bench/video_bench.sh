#!/usr/bin/env bash
# The HD video export against a skilled user's ffmpeg recipe, on the reference album that
# bench_production leaves (10 photos of 4000 x 3000 JPEG, delay 2, cross-fades of speed 3: 806
# frames, 32.24 s). Run by hand on a quiet machine:
#
#   VISTROLA_BENCH_DIR=/tmp/vb build/bin/bench_production --benchmark_filter=Reference
#   bench/video_bench.sh /tmp/vb build [RUNS]
#
# Prints, per run, the wall time and peak memory of `vistrola-make video` at 1080p and 2160p and
# of the recipe (each photo decoded and scaled once and looped, xfade cross-fades, libx264
# -preset medium -crf 20), then the luma PSNR of our 1080p video's hold and transition frames
# against `vistrola-make frames --size 1080p` (hold_psnr).
set -euo pipefail
dir=${1:?bench folder (VISTROLA_BENCH_DIR of bench_production)}
build=${2:?build folder}
runs=${3:-3}
vsa=$dir/reference/reference.vsa
make=$build/bin/vistrola-make
[ -x "$make" ] || make=$build/src/cli/vistrola-make
out=$dir/video
mkdir -p "$out"
export VISTROLA_WORK_DIR=$out/work

# The photos in project order (the reference album names them so).
mapfile -t photos < <(ls "$dir"/reference/*.jpg | sort -V)
n=${#photos[@]}
hold=50 fade=34 # frames: delay 2 at 25 frames/s, speed 3 -> ceil(100 / 3)
inputs=() graph=""
for ((i = 0; i < n; i++)); do
  inputs+=(-i "${photos[i]}")
  len=$((hold + (i > 0 ? fade : 0) + (i < n - 1 ? fade : 0)))
  graph+="[$i:v]scale=1920:1080:force_original_aspect_ratio=decrease,pad=1920:1080:-1:-1,setsar=1,format=yuv420p,"
  graph+="loop=loop=$((len - 1)):size=1:start=0,setpts=N/25/TB,fps=25[v$i];"
done
prev=v0
for ((i = 1; i < n; i++)); do
  offset=$(awk -v f=$((hold + (i - 1) * (hold + fade))) 'BEGIN { printf "%.2f", f / 25 }')
  graph+="[$prev][v$i]xfade=transition=fade:duration=$(awk -v f=$fade 'BEGIN { printf "%.2f", f / 25 }'):offset=$offset[x$i];"
  prev=x$i
done
graph=${graph%;}

for ((r = 1; r <= runs; r++)); do
  for size in 1080p 2160p; do
    /usr/bin/time -f "run $r vistrola-make video $size: %e s wall, %M KB peak" \
      "$make" video "$vsa" --out "$out/video_$size.mp4" --size "$size" >/dev/null
  done
  /usr/bin/time -f "run $r ffmpeg recipe 1080p: %e s wall, %M KB peak" \
    ffmpeg -v error -y "${inputs[@]}" -filter_complex "$graph" -map "[$prev]" -c:v libx264 -preset medium -crf 20 \
      -pix_fmt yuv420p -r 25 "$out/recipe.mp4"
done
echo "video length: $(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out/video_1080p.mp4") s;" \
  "recipe: $(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out/recipe.mp4") s"

"$make" frames "$vsa" --album 0 --size 1080p --out "$out/frames_1080p.y4m" >/dev/null
"$build/bin/hold_psnr" "$out/frames_1080p.y4m" "$out/video_1080p.mp4"
rm -f "$out/frames_1080p.y4m"

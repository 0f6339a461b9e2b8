<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Burn</name>
    <message>
        <source>正在刻录视频 CD ....</source>
        <translation>Burning the Video CD…</translation>
    </message>
    <message>
        <source>初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。</source>
        <translation>No CD writer can be used. Burning Video CDs is disabled.</translation>
    </message>
    <message>
        <source>刻录 CD 失败。请确认你已经在你的 CD-RW 驱动器中插入了一张空白 CD。你想要重试吗？</source>
        <translation>Burning the CD failed. Make sure there is a blank CD in your CD-RW drive. Do you want to try again?</translation>
    </message>
    <message>
        <source>抱歉。在刻录 CD 时发生错误。请用其它刻录速度和写入方法重新刻录。如果这个问题仍然存在，请单击“报告 bug...”按钮把有并这个问题的日志文件发送给我们。</source>
        <translation>Sorry, an error occurred while burning the CD. Try again with another write speed or write method. If the problem persists, click &quot;Report Bug…&quot; to send us the log file of this problem.</translation>
    </message>
    <message>
        <source>恭喜! 你的照片 VCD 已经顺利创建。</source>
        <translation>Congratulations! Your photo VCD has been created.</translation>
    </message>
    <message>
        <source>不能载入 CUE/bin 映像文件 &apos;%1&apos;.</source>
        <translation>Cannot load the CUE/BIN image file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cdrdao was not found on the PATH; install cdrdao</source>
        <translation>cdrdao was not found on the PATH; install cdrdao</translation>
    </message>
    <message>
        <source>vcd-info was not found on the PATH; install vcdimager</source>
        <translation>vcd-info was not found on the PATH; install vcdimager</translation>
    </message>
    <message>
        <source>no CD writer was chosen</source>
        <translation>no CD writer was chosen</translation>
    </message>
    <message>
        <source>there is no disc in the drive %1</source>
        <translation>there is no disc in the drive %1</translation>
    </message>
    <message>
        <source>the disc in the drive %1 is not blank</source>
        <translation>the disc in the drive %1 is not blank</translation>
    </message>
    <message>
        <source>the image does not fit on the disc in the drive %1</source>
        <translation>the image does not fit on the disc in the drive %1</translation>
    </message>
    <message>
        <source>the drive %1 is busy (another program is using it)</source>
        <translation>the drive %1 is busy (another program is using it)</translation>
    </message>
    <message>
        <source>there is no drive %1</source>
        <translation>there is no drive %1</translation>
    </message>
    <message>
        <source>no permission to use the drive %1 (is the user in the cdrom group?)</source>
        <translation>no permission to use the drive %1 (is the user in the cdrom group?)</translation>
    </message>
    <message>
        <source>cdrdao failed</source>
        <translation>cdrdao failed</translation>
    </message>
    <message>
        <source>cdrdao %1 did not answer within %2 s</source>
        <translation>cdrdao %1 did not answer within %2 s</translation>
    </message>
    <message>
        <source>the listing of the drives was stopped</source>
        <translation>the listing of the drives was stopped</translation>
    </message>
    <message>
        <source>cdrdao scanbus: %1</source>
        <translation>cdrdao scanbus: %1</translation>
    </message>
    <message>
        <source>only a drive given by its device node can be ejected, not %1</source>
        <translation>only a drive given by its device node can be ejected, not %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>cannot eject %1: %2</source>
        <translation>cannot eject %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>a second FILE; only images in one file can be burnt</source>
        <translation>a second FILE; only images in one file can be burnt</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type</source>
        <translation>FILE needs a file name and a type</translation>
    </message>
    <message>
        <source>the file type %1 is not a disc image (BINARY)</source>
        <translation>the file type %1 is not a disc image (BINARY)</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK before FILE</translation>
    </message>
    <message>
        <source>TRACK needs a number from 1 to 99 and a mode</source>
        <translation>TRACK needs a number from 1 to 99 and a mode</translation>
    </message>
    <message>
        <source>track mode %1 is not one of a Video CD (MODE2/2352, MODE2/2336)</source>
        <translation>track mode %1 is not one of a Video CD (MODE2/2352, MODE2/2336)</translation>
    </message>
    <message>
        <source>%1 outside a track</source>
        <translation>%1 outside a track</translation>
    </message>
    <message>
        <source>INDEX needs a number and a time mm:ss:ff</source>
        <translation>INDEX needs a number and a time mm:ss:ff</translation>
    </message>
    <message>
        <source>%1 needs a time mm:ss:ff</source>
        <translation>%1 needs a time mm:ss:ff</translation>
    </message>
    <message>
        <source>unknown statement %1</source>
        <translation>unknown statement %1</translation>
    </message>
    <message>
        <source>the cue sheet names no file or no track</source>
        <translation>the cue sheet names no file or no track</translation>
    </message>
    <message>
        <source>the cue sheet has no track</source>
        <translation>the cue sheet has no track</translation>
    </message>
    <message>
        <source>track %1 has sectors of another size than track 1</source>
        <translation>track %1 has sectors of another size than track 1</translation>
    </message>
    <message>
        <source>track %1 comes after track %2</source>
        <translation>track %1 comes after track %2</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>track %1 has no INDEX 01</translation>
    </message>
    <message>
        <source>the entries of track %1 do not run forward</source>
        <translation>the entries of track %1 do not run forward</translation>
    </message>
    <message>
        <source>the first track does not begin at the start of the image file</source>
        <translation>the first track does not begin at the start of the image file</translation>
    </message>
    <message>
        <source>the image file is %1 bytes, not a whole number of %2-byte sectors: it is cut short or not a disc image</source>
        <translation>the image file is %1 bytes, not a whole number of %2-byte sectors: it is cut short or not a disc image</translation>
    </message>
    <message>
        <source>the image file holds %1 sectors, but its cue sheet places an entry at sector %2: the file is shorter than the cue sheet says</source>
        <translation>the image file holds %1 sectors, but its cue sheet places an entry at sector %2: the file is shorter than the cue sheet says</translation>
    </message>
    <message>
        <source>unknown track mode %1</source>
        <translation>unknown track mode %1</translation>
    </message>
    <message>
        <source>DATAFILE outside a track or without a file</source>
        <translation>DATAFILE outside a track or without a file</translation>
    </message>
    <message>
        <source>bad offset %1</source>
        <translation>bad offset %1</translation>
    </message>
    <message>
        <source>bad length %1</source>
        <translation>bad length %1</translation>
    </message>
    <message>
        <source>%1 needs a length inside a track</source>
        <translation>%1 needs a length inside a track</translation>
    </message>
    <message>
        <source>%1 (audio) is not data of a Video CD</source>
        <translation>%1 (audio) is not data of a Video CD</translation>
    </message>
    <message>
        <source>the TOC file holds no track</source>
        <translation>the TOC file holds no track</translation>
    </message>
    <message>
        <source>vcd-info finds no Video CD in the image</source>
        <translation>vcd-info finds no Video CD in the image</translation>
    </message>
    <message>
        <source>vcd-info finds no Video CD in the image: %1</source>
        <translation>vcd-info finds no Video CD in the image: %1</translation>
    </message>
    <message>
        <source>the image is a %1 disc; a VCD 2.0 or SVCD is needed</source>
        <translation>the image is a %1 disc; a VCD 2.0 or SVCD is needed</translation>
    </message>
    <message>
        <source>vcd-info cannot read the disc: %1</source>
        <translation>vcd-info cannot read the disc: %1</translation>
    </message>
    <message>
        <source>vcd-info finds no video track on the disc</source>
        <translation>vcd-info finds no video track on the disc</translation>
    </message>
    <message>
        <source>the disc&apos;s playback control cannot be read</source>
        <translation>the disc&apos;s playback control cannot be read</translation>
    </message>
    <message>
        <source>the cue sheet &apos;%1&apos; does not exist</source>
        <translation>the cue sheet &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a cue sheet</source>
        <translation>&apos;%1&apos; is too large to be a cue sheet</translation>
    </message>
    <message>
        <source>cannot read the cue sheet &apos;%1&apos;: %2</source>
        <translation>cannot read the cue sheet &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the cue sheet &apos;%1&apos; cannot be burnt: %2</source>
        <translation>the cue sheet &apos;%1&apos; cannot be burnt: %2</translation>
    </message>
    <message>
        <source>the image file &apos;%1&apos; named by the cue sheet does not exist</source>
        <translation>the image file &apos;%1&apos; named by the cue sheet does not exist</translation>
    </message>
    <message>
        <source>the image file &apos;%1&apos; cannot be read</source>
        <translation>the image file &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>cannot make a folder for the disc layout in %1</source>
        <translation>cannot make a folder for the disc layout in %1</translation>
    </message>
    <message>
        <source>cannot write the disc layout into %1</source>
        <translation>cannot write the disc layout into %1</translation>
    </message>
    <message>
        <source>cdrdao does not accept the disc: %1</source>
        <translation>cdrdao does not accept the disc: %1</translation>
    </message>
    <message>
        <source>cdrdao reads the disc as %1 track(s) of %2 sectors, the cue sheet describes %3 of %4</source>
        <translation>cdrdao reads the disc as %1 track(s) of %2 sectors, the cue sheet describes %3 of %4</translation>
    </message>
    <message>
        <source>the Video CD cannot be checked: %1</source>
        <translation>the Video CD cannot be checked: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file (file:PATH)</source>
        <translation>&apos;%1&apos; names no file (file:PATH)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>the disc&apos;s data file %1 does not exist</source>
        <translation>the disc&apos;s data file %1 does not exist</translation>
    </message>
    <message>
        <source>%1 is the image itself</source>
        <translation>%1 is the image itself</translation>
    </message>
    <message>
        <source>the disc&apos;s data file %1 is shorter than the disc</source>
        <translation>the disc&apos;s data file %1 is shorter than the disc</translation>
    </message>
    <message>
        <source>the TOC holds %1 bytes, the disc %2</source>
        <translation>the TOC holds %1 bytes, the disc %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>writing %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。</source>
        <translation>Please choose an existing CUE/BIN Video CD image file before continuing.</translation>
    </message>
    <message>
        <source>Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。 (%1; vistrola-make burn --device file:PATH writes the disc into a file)</source>
        <translation>Vistrola Professional found no CD writer on your system. (%1; vistrola-make burn --device file:PATH writes the disc into a file)</translation>
    </message>
    <message>
        <source>在继续之前请为新视频指定一个有效的输出文件名。</source>
        <translation>Please enter a valid output file name for the new video before continuing.</translation>
    </message>
    <message>
        <source>在继续之前请为 MPEG 文件输入一个有效的输出目录。</source>
        <translation>Please enter a valid output folder for the MPEG files before continuing.</translation>
    </message>
    <message>
        <source>指定给 MPEG 文件的目录不存在。</source>
        <translation>The folder given for the MPEG files does not exist.</translation>
    </message>
    <message>
        <source>初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。 (%1 was not found on the PATH; install %2)</source>
        <translation>No CD writer can be used. Burning Video CDs is disabled. (%1 was not found on the PATH; install %2)</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Writes a VCD or SVCD disc image (IMAGE.cue with its .bin) to a blank CD. The image is checked first (its cue sheet, the disc as cdrdao reads it, the Video CD with vcd-info). With --device file:PATH the disc&apos;s sectors are written into the file PATH instead of a CD.</source>
        <translation>Writes a VCD or SVCD disc image (IMAGE.cue with its .bin) to a blank CD. The image is checked first (its cue sheet, the disc as cdrdao reads it, the Video CD with vcd-info). With --device file:PATH the disc&apos;s sectors are written into the file PATH instead of a CD.</translation>
    </message>
    <message>
        <source>The cue sheet of the image (.cue).</source>
        <translation>The cue sheet of the image (.cue).</translation>
    </message>
    <message>
        <source>The CD writer (see vistrola-make devices), or file:PATH (required).</source>
        <translation>The CD writer (see vistrola-make devices), or file:PATH (required).</translation>
    </message>
    <message>
        <source>a test write: the laser stays cold</source>
        <translation>a test write: the laser stays cold</translation>
    </message>
    <message>
        <source>the disc&apos;s sectors into disc.raw instead of a CD</source>
        <translation>the disc&apos;s sectors into disc.raw instead of a CD</translation>
    </message>
    <message>
        <source>give the CD writer with --device DEV (vistrola-make devices lists them)</source>
        <translation>give the CD writer with --device DEV (vistrola-make devices lists them)</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>no such file: %1</translation>
    </message>
    <message>
        <source>Converts a picture. Reads JPEG, PNG, TIFF, GIF, BMP, ICO, CUR, PCX, PNM, Targa, HEIC/HEIF, AVIF and WebP files (turned upright by their EXIF orientation, colours converted to sRGB); writes PNG, JPEG, BMP, TIFF (LZW) or GIF by OUT&apos;s extension (png, jpg, bmp, tif, gif).</source>
        <translation>Converts a picture. Reads JPEG, PNG, TIFF, GIF, BMP, ICO, CUR, PCX, PNM, Targa, HEIC/HEIF, AVIF and WebP files (turned upright by their EXIF orientation, colours converted to sRGB); writes PNG, JPEG, BMP, TIFF (LZW) or GIF by OUT&apos;s extension (png, jpg, bmp, tif, gif).</translation>
    </message>
    <message>
        <source>The picture to read.</source>
        <translation>The picture to read.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>The file to write.</translation>
    </message>
    <message>
        <source>JPEG quality, 1..100.</source>
        <translation>JPEG quality, 1..100.</translation>
    </message>
    <message>
        <source>--quality must be a number from 1 to 100</source>
        <translation>--quality must be a number from 1 to 100</translation>
    </message>
    <message>
        <source>Lists the CD writers (cdrdao scanbus and drive-info) with their write speeds. Give one of them to vistrola-make burn --device or vistrola-make image --burn.</source>
        <translation>Lists the CD writers (cdrdao scanbus and drive-info) with their write speeds. Give one of them to vistrola-make burn --device or vistrola-make image --burn.</translation>
    </message>
    <message>
        <source>Print what cdrdao said.</source>
        <translation>Print what cdrdao said.</translation>
    </message>
    <message>
        <source>cdrdao found no drive that writes CDs</source>
        <translation>cdrdao found no drive that writes CDs</translation>
    </message>
    <message>
        <source>Applies the photo editor&apos;s operations to a photo, in the order given, and writes the result by OUT&apos;s extension (jpg, png, bmp, tif, gif) as the editor saves it: TIFF compressed by the picture&apos;s format, a JPEG with the photo&apos;s EXIF data. OUT may be IN; it is replaced only when the new file is complete. --list names the operations.</source>
        <translation>Applies the photo editor&apos;s operations to a photo, in the order given, and writes the result by OUT&apos;s extension (jpg, png, bmp, tif, gif) as the editor saves it: TIFF compressed by the picture&apos;s format, a JPEG with the photo&apos;s EXIF data. OUT may be IN; it is replaced only when the new file is complete. --list names the operations.</translation>
    </message>
    <message>
        <source>The photo to edit.</source>
        <translation>The photo to edit.</translation>
    </message>
    <message>
        <source>An operation NAME[:ARGS]; may be repeated.</source>
        <translation>An operation NAME[:ARGS]; may be repeated.</translation>
    </message>
    <message>
        <source>The file to write (required).</source>
        <translation>The file to write (required).</translation>
    </message>
    <message>
        <source>List the operations and their arguments.</source>
        <translation>List the operations and their arguments.</translation>
    </message>
    <message>
        <source>Print nothing but errors.</source>
        <translation>Print nothing but errors.</translation>
    </message>
    <message>
        <source>turn a sideways photo upright, lighten its middle tones and make it grey</source>
        <translation>turn a sideways photo upright, lighten its middle tones and make it grey</translation>
    </message>
    <message>
        <source>the operations and their arguments</source>
        <translation>the operations and their arguments</translation>
    </message>
    <message>
        <source>IN expected: the photo to edit</source>
        <translation>IN expected: the photo to edit</translation>
    </message>
    <message>
        <source>--out OUT is required</source>
        <translation>--out OUT is required</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>--size must look like 352x288, not &apos;%1&apos;</source>
        <translation>--size must look like 352x288, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size sides must be 1..%1, got %2x%3</source>
        <translation>--size sides must be 1..%1, got %2x%3</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2..%3, not &apos;%4&apos;</source>
        <translation>%1 must be a whole number %2..%3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cancelled; nothing written</source>
        <translation>cancelled; nothing written</translation>
    </message>
    <message>
        <source>%1 rows, frames of %2 x %3, %4 tile(s) per side -&gt; %5</source>
        <translation>%1 rows, frames of %2 x %3, %4 tile(s) per side -&gt; %5</translation>
    </message>
    <message>
        <source>Transition engine diagnostics: a contact sheet of every transition (one row per entry of the transition list, frames at 0, 25, 50, 75 and 100 %), or with --mask the raw mask of one effect as a binary PGM.</source>
        <translation>Transition engine diagnostics: a contact sheet of every transition (one row per entry of the transition list, frames at 0, 25, 50, 75 and 100 %), or with --mask the raw mask of one effect as a binary PGM.</translation>
    </message>
    <message>
        <source>PNG sheet, or PGM mask with --mask (required).</source>
        <translation>PNG sheet, or PGM mask with --mask (required).</translation>
    </message>
    <message>
        <source>Frame size of the sheet (default: 176x144, at most 360x360), or of the picture the mask is for (required with --mask).</source>
        <translation>Frame size of the sheet (default: 176x144, at most 360x360), or of the picture the mask is for (required with --mask).</translation>
    </message>
    <message>
        <source>Tiles per side, 1..20.</source>
        <translation>Tiles per side, 1..20.</translation>
    </message>
    <message>
        <source>Seed of the random generator (default: the clock).</source>
        <translation>Seed of the random generator (default: the clock).</translation>
    </message>
    <message>
        <source>Write the mask of effect INDEX (1..54).</source>
        <translation>Write the mask of effect INDEX (1..54).</translation>
    </message>
    <message>
        <source>Completion 0..100 (required with --mask).</source>
        <translation>Completion 0..100 (required with --mask).</translation>
    </message>
    <message>
        <source>every transition at a glance, the random ones repeatable</source>
        <translation>every transition at a glance, the random ones repeatable</translation>
    </message>
    <message>
        <source>--out FILE is required</source>
        <translation>--out FILE is required</translation>
    </message>
    <message>
        <source>--size WxH is required with --mask</source>
        <translation>--size WxH is required with --mask</translation>
    </message>
    <message>
        <source>--percent P is required with --mask</source>
        <translation>--percent P is required with --mask</translation>
    </message>
    <message>
        <source>--seed must be a whole number 0..4294967295</source>
        <translation>--seed must be a whole number 0..4294967295</translation>
    </message>
    <message>
        <source>folder of %1 does not exist</source>
        <translation>folder of %1 does not exist</translation>
    </message>
    <message>
        <source>Writes the composed frame of one photo (fitted or stretched as its album says, with its caption) at the disc format&apos;s frame size. Albums and photos count from 0.</source>
        <translation>Writes the composed frame of one photo (fitted or stretched as its album says, with its caption) at the disc format&apos;s frame size. Albums and photos count from 0.</translation>
    </message>
    <message>
        <source>The project file (.vsa).</source>
        <translation>The project file (.vsa).</translation>
    </message>
    <message>
        <source>Album index, from 0 (required).</source>
        <translation>Album index, from 0 (required).</translation>
    </message>
    <message>
        <source>Photo index within the album, from 0 (required).</source>
        <translation>Photo index within the album, from 0 (required).</translation>
    </message>
    <message>
        <source>vcd, svcd, vcd-stills or svcd-stills.</source>
        <translation>vcd, svcd, vcd-stills or svcd-stills.</translation>
    </message>
    <message>
        <source>The picture to write, by its extension: png, jpg, bmp, tif or gif (required).</source>
        <translation>The picture to write, by its extension: png, jpg, bmp, tif or gif (required).</translation>
    </message>
    <message>
        <source>the second photo of the first album as a 352 x 288 PAL VCD frame</source>
        <translation>the second photo of the first album as a 352 x 288 PAL VCD frame</translation>
    </message>
    <message>
        <source>--album, --photo and --out are required</source>
        <translation>--album, --photo and --out are required</translation>
    </message>
    <message>
        <source>--album must be a number from 0</source>
        <translation>--album must be a number from 0</translation>
    </message>
    <message>
        <source>--photo must be a number from 0</source>
        <translation>--photo must be a number from 0</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (vcd, svcd, vcd-stills or svcd-stills)</source>
        <translation>unknown format &quot;%1&quot; (vcd, svcd, vcd-stills or svcd-stills)</translation>
    </message>
    <message>
        <source>the project has %1 albums (0..%2)</source>
        <translation>the project has %1 albums (0..%2)</translation>
    </message>
    <message>
        <source>photo file not found: %1</source>
        <translation>photo file not found: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Writes every frame of one album, exactly as the video encoder receives it, as a YUV4MPEG stream (4:2:0, limited range: BT.601 for disc frames, BT.709 with --size). Albums count from 0; &quot;--out -&quot; writes to standard output.</source>
        <translation>Writes every frame of one album, exactly as the video encoder receives it, as a YUV4MPEG stream (4:2:0, limited range: BT.601 for disc frames, BT.709 with --size). Albums count from 0; &quot;--out -&quot; writes to standard output.</translation>
    </message>
    <message>
        <source>The YUV4MPEG file to write, or - for standard output (required).</source>
        <translation>The YUV4MPEG file to write, or - for standard output (required).</translation>
    </message>
    <message>
        <source>The frames of the HD video export instead of a disc&apos;s: 2160p, 1080p, 720p or 480p (square pixels, 16:9).</source>
        <translation>The frames of the HD video export instead of a disc&apos;s: 2160p, 1080p, 720p or 480p (square pixels, 16:9).</translation>
    </message>
    <message>
        <source>With --size: 25 or 30 frames per second (default 25).</source>
        <translation>With --size: 25 or 30 frames per second (default 25).</translation>
    </message>
    <message>
        <source>the first album&apos;s frames as a 352 x 288 PAL VCD would encode them</source>
        <translation>the first album&apos;s frames as a 352 x 288 PAL VCD would encode them</translation>
    </message>
    <message>
        <source>the same frames fed to another encoder</source>
        <translation>the same frames fed to another encoder</translation>
    </message>
    <message>
        <source>the first album&apos;s frames as vistrola-make video encodes them at 1080p</source>
        <translation>the first album&apos;s frames as vistrola-make video encodes them at 1080p</translation>
    </message>
    <message>
        <source>--album and --out are required</source>
        <translation>--album and --out are required</translation>
    </message>
    <message>
        <source>--size must be 2160p, 1080p, 720p or 480p</source>
        <translation>--size must be 2160p, 1080p, 720p or 480p</translation>
    </message>
    <message>
        <source>--fps must be 25 or 30</source>
        <translation>--fps must be 25 or 30</translation>
    </message>
    <message>
        <source>--size makes video frames; --format and --tv are for disc frames</source>
        <translation>--size makes video frames; --format and --tv are for disc frames</translation>
    </message>
    <message>
        <source>--fps goes with --size (a disc&apos;s rate follows --tv)</source>
        <translation>--fps goes with --size (a disc&apos;s rate follows --tv)</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed takes a whole number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>give a file name or - with --out</source>
        <translation>give a file name or - with --out</translation>
    </message>
    <message>
        <source>album %1 has no photos</source>
        <translation>album %1 has no photos</translation>
    </message>
    <message>
        <source>this build has no frame renderer</source>
        <translation>this build has no frame renderer</translation>
    </message>
    <message>
        <source>%1 photo(s) could not be composed; nothing written</source>
        <translation>%1 photo(s) could not be composed; nothing written</translation>
    </message>
    <message>
        <source>Makes a VCD or SVCD disc image (FILE.bin and its cue sheet FILE.cue) of a project: the menu pages, every album with its music, and the playback control that links them. With --burn DEV the image is made in the work folder and written to a CD in the same run.</source>
        <translation>Makes a VCD or SVCD disc image (FILE.bin and its cue sheet FILE.cue) of a project: the menu pages, every album with its music, and the playback control that links them. With --burn DEV the image is made in the work folder and written to a CD in the same run.</translation>
    </message>
    <message>
        <source>The image file (.bin added when there is no extension); the .cue is written beside it. A folder (ending in /, or existing) gets PROJECT-NAME.bin inside it.</source>
        <translation>The image file (.bin added when there is no extension); the .cue is written beside it. A folder (ending in /, or existing) gets PROJECT-NAME.bin inside it.</translation>
    </message>
    <message>
        <source>The CD label (volume name).</source>
        <translation>The CD label (volume name).</translation>
    </message>
    <message>
        <source>Store the original photo files on the disc (folder PHOTOS).</source>
        <translation>Store the original photo files on the disc (folder PHOTOS).</translation>
    </message>
    <message>
        <source>No disc menu: the albums play one after another.</source>
        <translation>No disc menu: the albums play one after another.</translation>
    </message>
    <message>
        <source>Burn the disc on the CD writer DEV (see vistrola-make devices), or into file:PATH.</source>
        <translation>Burn the disc on the CD writer DEV (see vistrola-make devices), or into file:PATH.</translation>
    </message>
    <message>
        <source>a PAL Video CD image trip.bin with its cue sheet trip.cue</source>
        <translation>a PAL Video CD image trip.bin with its cue sheet trip.cue</translation>
    </message>
    <message>
        <source>an NTSC Super Video CD image ~/discs/trip.bin holding the photo files too</source>
        <translation>an NTSC Super Video CD image ~/discs/trip.bin holding the photo files too</translation>
    </message>
    <message>
        <source>the disc written to the CD in /dev/sr0 at 8x</source>
        <translation>the disc written to the CD in /dev/sr0 at 8x</translation>
    </message>
    <message>
        <source>--out and --burn do not go together: a disc to burn is imaged in the work folder</source>
        <translation>--out and --burn do not go together: a disc to burn is imaged in the work folder</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist</source>
        <translation>the folder of %1 does not exist</translation>
    </message>
    <message>
        <source>system colour %1</source>
        <translation>system colour %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source> (stored turned, EXIF orientation %1)</source>
        <translation> (stored turned, EXIF orientation %1)</translation>
    </message>
    <message>
        <source>Prints what a project file holds: the disc menu, every album with its photos (each with its format and upright size), music and estimated video length, and the files it names that are missing or cannot be read.</source>
        <translation>Prints what a project file holds: the disc menu, every album with its photos (each with its format and upright size), music and estimated video length, and the files it names that are missing or cannot be read.</translation>
    </message>
    <message>
        <source>Print JSON instead of text.</source>
        <translation>Print JSON instead of text.</translation>
    </message>
    <message>
        <source>the same as JSON; &quot;missingFiles&quot; lists each missing or unreadable file</source>
        <translation>the same as JSON; &quot;missingFiles&quot; lists each missing or unreadable file</translation>
    </message>
    <message>
        <source>Writes one page of the project&apos;s disc menu: background, album thumbnails with their numbered names, and the page arrows. Pages count from 1.</source>
        <translation>Writes one page of the project&apos;s disc menu: background, album thumbnails with their numbered names, and the page arrows. Pages count from 1.</translation>
    </message>
    <message>
        <source>The page, from 1.</source>
        <translation>The page, from 1.</translation>
    </message>
    <message>
        <source>Picture size WIDTHxHEIGHT.</source>
        <translation>Picture size WIDTHxHEIGHT.</translation>
    </message>
    <message>
        <source>the first page at the size of a VCD menu still</source>
        <translation>the first page at the size of a VCD menu still</translation>
    </message>
    <message>
        <source>--page must be a number from 1</source>
        <translation>--page must be a number from 1</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, e.g. 704x576</source>
        <translation>--size must be WIDTHxHEIGHT, e.g. 704x576</translation>
    </message>
    <message>
        <source>Converts every album of a project into an MPEG program stream (album_1.mpg, album_2.mpg, ...) in a folder.</source>
        <translation>Converts every album of a project into an MPEG program stream (album_1.mpg, album_2.mpg, ...) in a folder.</translation>
    </message>
    <message>
        <source>Folder for the MPEG files (must exist).</source>
        <translation>Folder for the MPEG files (must exist).</translation>
    </message>
    <message>
        <source>~/videos/album_1.mpg, album_2.mpg, ... as PAL VCD streams</source>
        <translation>~/videos/album_1.mpg, album_2.mpg, ... as PAL VCD streams</translation>
    </message>
    <message>
        <source>SVCD streams, with the production log in trip.log</source>
        <translation>SVCD streams, with the production log in trip.log</translation>
    </message>
    <message>
        <source>Writes the sample project: three albums (spring, summer, autumn) of the sample photos, two with music, with Chinese captions. Project files hold full paths, so it is made for this machine from the sample media installed with the program.</source>
        <translation>Writes the sample project: three albums (spring, summer, autumn) of the sample photos, two with music, with Chinese captions. Project files hold full paths, so it is made for this machine from the sample media installed with the program.</translation>
    </message>
    <message>
        <source>Project file to write (required).</source>
        <translation>Project file to write (required).</translation>
    </message>
    <message>
        <source>Folder of the sample media (default: the installed sample/ folder).</source>
        <translation>Folder of the sample media (default: the installed sample/ folder).</translation>
    </message>
    <message>
        <source>sample photo missing: %1</source>
        <translation>sample photo missing: %1</translation>
    </message>
    <message>
        <source>Makes one MP4 video of the project&apos;s albums in order (H.264 High profile, AAC stereo 48 kHz, one chapter per album), with the transitions, captions and music of the discs. Albums count from 0.</source>
        <translation>Makes one MP4 video of the project&apos;s albums in order (H.264 High profile, AAC stereo 48 kHz, one chapter per album), with the transitions, captions and music of the discs. Albums count from 0.</translation>
    </message>
    <message>
        <source>The MP4 file to write (required).</source>
        <translation>The MP4 file to write (required).</translation>
    </message>
    <message>
        <source>25 or 30 frames per second (default 25).</source>
        <translation>25 or 30 frames per second (default 25).</translation>
    </message>
    <message>
        <source>Only this album, from 0.</source>
        <translation>Only this album, from 0.</translation>
    </message>
    <message>
        <source>the whole project at 1080p, 25 frames per second</source>
        <translation>the whole project at 1080p, 25 frames per second</translation>
    </message>
    <message>
        <source>the second album in 4K at 30 frames per second</source>
        <translation>the second album in 4K at 30 frames per second</translation>
    </message>
    <message>
        <source>pal or ntsc.</source>
        <translation>pal or ntsc.</translation>
    </message>
    <message>
        <source>cannot tell the output format from &quot;%1&quot; (use .png, .jpg, .bmp, .tif or .gif)</source>
        <translation>cannot tell the output format from &quot;%1&quot; (use .png, .jpg, .bmp, .tif or .gif)</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3</source>
        <translation>--%1 takes a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>Write speed: a multiple of the CD speed (8 = 1,200 KB/s), or max.</source>
        <translation>Write speed: a multiple of the CD speed (8 = 1,200 KB/s), or max.</translation>
    </message>
    <message>
        <source>Test write only: the laser stays cold, nothing is written.</source>
        <translation>Test write only: the laser stays cold, nothing is written.</translation>
    </message>
    <message>
        <source>Eject the disc after a good burn.</source>
        <translation>Eject the disc after a good burn.</translation>
    </message>
    <message>
        <source>--speed takes a whole number from 1 to 255 or max, not &apos;%1&apos;</source>
        <translation>--speed takes a whole number from 1 to 255 or max, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>give the CD writer (a device such as /dev/sr0, or file:PATH)</source>
        <translation>give the CD writer (a device such as /dev/sr0, or file:PATH)</translation>
    </message>
    <message>
        <source>file: needs a file name (file:PATH)</source>
        <translation>file: needs a file name (file:PATH)</translation>
    </message>
    <message>
        <source>there is no drive %1 (vistrola-make devices lists the CD writers)</source>
        <translation>there is no drive %1 (vistrola-make devices lists the CD writers)</translation>
    </message>
    <message>
        <source>Image data quantisation factor, 1 (high quality) .. 31 (default: the encoder&apos;s own).</source>
        <translation>Image data quantisation factor, 1 (high quality) .. 31 (default: the encoder&apos;s own).</translation>
    </message>
    <message>
        <source>Maximum quantisation reduction, 0 .. 5 (default: 1).</source>
        <translation>Maximum quantisation reduction, 0 .. 5 (default: 1).</translation>
    </message>
    <message>
        <source>Use noise reduction (default: off).</source>
        <translation>Use noise reduction (default: off).</translation>
    </message>
    <message>
        <source>MPEG-2 interlace mode: 0 none, 1 frame by frame, 2 field by field (default: 1 for vcd, 0 otherwise).</source>
        <translation>MPEG-2 interlace mode: 0 none, 1 frame by frame, 2 field by field (default: 1 for vcd, 0 otherwise).</translation>
    </message>
    <message>
        <source>4x4 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise).</source>
        <translation>4x4 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise).</translation>
    </message>
    <message>
        <source>2x2 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise).</source>
        <translation>2x2 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise).</translation>
    </message>
    <message>
        <source>Write the production log to FILE as the run goes.</source>
        <translation>Write the production log to FILE as the run goes.</translation>
    </message>
    <message>
        <source>Print the log on stderr as it grows.</source>
        <translation>Print the log on stderr as it grows.</translation>
    </message>
    <message>
        <source>Keep the work files (video, audio and program streams of every album) after a successful run. They are in $XDG_CACHE_HOME/vistrola/tmp/ (VISTROLA_WORK_DIR overrides it).</source>
        <translation>Keep the work files (video, audio and program streams of every album) after a successful run. They are in $XDG_CACHE_HOME/vistrola/tmp/ (VISTROLA_WORK_DIR overrides it).</translation>
    </message>
    <message>
        <source>The project file (.vsa). Relative photo and music paths in it are taken from its folder.</source>
        <translation>The project file (.vsa). Relative photo and music paths in it are taken from its folder.</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>cannot write the log %1: %2</translation>
    </message>
    <message>
        <source>the project has no album</source>
        <translation>the project has no album</translation>
    </message>
    <message>
        <source>the run could not start</source>
        <translation>the run could not start</translation>
    </message>
    <message>
        <source>#%1 %2 at %3 %: mask %4 x %5 -&gt; %6</source>
        <translation>#%1 %2 at %3 %: mask %4 x %5 -&gt; %6</translation>
    </message>
    <message>
        <source>rendering %1 transitions</source>
        <translation>rendering %1 transitions</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>album %1</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>photo</translation>
    </message>
    <message>
        <source>music</source>
        <translation>music</translation>
    </message>
    <message>
        <source>background</source>
        <translation>background</translation>
    </message>
    <message>
        <source>Files:      every photo, music file and background picture can be read</source>
        <translation>Files:      every photo, music file and background picture can be read</translation>
    </message>
    <message>
        <source>Missing or unreadable files: %1</source>
        <translation>Missing or unreadable files: %1</translation>
    </message>
    <message>
        <source>  %1 of album %2 (%3): %4 %5</source>
        <translation>  %1 of album %2 (%3): %4 %5</translation>
    </message>
    <message>
        <source>  %1: %2 %3</source>
        <translation>  %1: %2 %3</translation>
    </message>
    <message>
        <source> (the menu pages use the background colour)</source>
        <translation> (the menu pages use the background colour)</translation>
    </message>
    <message>
        <source>Project:    %1</source>
        <translation>Project:    %1</translation>
    </message>
    <message>
        <source>Disc menu:  none (albums play in succession), %1 icons per page</source>
        <translation>Disc menu:  none (albums play in succession), %1 icons per page</translation>
    </message>
    <message>
        <source>Disc menu:  yes, %1 icons per page</source>
        <translation>Disc menu:  yes, %1 icons per page</translation>
    </message>
    <message>
        <source>  background picture: %1</source>
        <translation>  background picture: %1</translation>
    </message>
    <message>
        <source>  background music:   %1</source>
        <translation>  background music:   %1</translation>
    </message>
    <message>
        <source>  colours: background %1, frame %2, text %3</source>
        <translation>  colours: background %1, frame %2, text %3</translation>
    </message>
    <message>
        <source>Albums:     %1</source>
        <translation>Albums:     %1</translation>
    </message>
    <message>
        <source>     photos %1, music files %2, size %3 bytes, music %4</source>
        <translation>     photos %1, music files %2, size %3 bytes, music %4</translation>
    </message>
    <message>
        <source>     video (estimated) PAL %1 (%2 without transitions), NTSC %3 (%4 without transitions)</source>
        <translation>     video (estimated) PAL %1 (%2 without transitions), NTSC %3 (%4 without transitions)</translation>
    </message>
    <message>
        <source>     photo %1: %2: %3</source>
        <translation>     photo %1: %2: %3</translation>
    </message>
    <message>
        <source>抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。</source>
        <translation>Sorry, you have not added any photos to the album [%1] yet. Every album needs at least one photo before a Video CD can be made.</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>--out FILE.mp4 is required</source>
        <translation>--out FILE.mp4 is required</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 x %4</source>
        <translation>%1: %2 frames of %3 x %4</translation>
    </message>
    <message>
        <source>  (not retried: standard input is not a terminal)</source>
        <translation>  (not retried: standard input is not a terminal)</translation>
    </message>
    <message>
        <source>Retry? [y/N] </source>
        <translation>Retry? [y/N] </translation>
    </message>
    <message>
        <source>vistrola-make %1: try a test write first (--simulate)</source>
        <translation>vistrola-make %1: try a test write first (--simulate)</translation>
    </message>
    <message>
        <source>Seed of the random transitions, 0 .. 4294967295: the same N gives the same output in every run (default: from the clock, other transitions each run).</source>
        <translation>Seed of the random transitions, 0 .. 4294967295: the same N gives the same output in every run (default: from the clock, other transitions each run).</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>write a VCD or SVCD disc image (CUE/BIN) to a CD</source>
        <translation>write a VCD or SVCD disc image (CUE/BIN) to a CD</translation>
    </message>
    <message>
        <source>convert a picture to PNG, JPEG, BMP, TIFF or GIF</source>
        <translation>convert a picture to PNG, JPEG, BMP, TIFF or GIF</translation>
    </message>
    <message>
        <source>list the CD writers and their write speeds</source>
        <translation>list the CD writers and their write speeds</translation>
    </message>
    <message>
        <source>apply the photo editor&apos;s operations to a photo</source>
        <translation>apply the photo editor&apos;s operations to a photo</translation>
    </message>
    <message>
        <source>transition contact sheet or one effect&apos;s raw mask</source>
        <translation>transition contact sheet or one effect&apos;s raw mask</translation>
    </message>
    <message>
        <source>write the composed frame of one photo with its caption</source>
        <translation>write the composed frame of one photo with its caption</translation>
    </message>
    <message>
        <source>write an album&apos;s frames, as the video encoder receives them, as YUV4MPEG</source>
        <translation>write an album&apos;s frames, as the video encoder receives them, as YUV4MPEG</translation>
    </message>
    <message>
        <source>make a VCD or SVCD disc image (CUE/BIN) of a project</source>
        <translation>make a VCD or SVCD disc image (CUE/BIN) of a project</translation>
    </message>
    <message>
        <source>print what a project file holds (albums, photos, music, disc menu)</source>
        <translation>print what a project file holds (albums, photos, music, disc menu)</translation>
    </message>
    <message>
        <source>write one page of the disc menu as a picture</source>
        <translation>write one page of the disc menu as a picture</translation>
    </message>
    <message>
        <source>convert every album of a project into an MPEG file in a folder</source>
        <translation>convert every album of a project into an MPEG file in a folder</translation>
    </message>
    <message>
        <source>write the bundled sample project for this machine</source>
        <translation>write the bundled sample project for this machine</translation>
    </message>
    <message>
        <source>make one HD MP4 video of a project&apos;s albums</source>
        <translation>make one HD MP4 video of a project&apos;s albums</translation>
    </message>
    <message>
        <source>Makes Video CD and Super Video CD slideshows of Vistrola projects (.vsa) without the window.</source>
        <translation>Makes Video CD and Super Video CD slideshows of Vistrola projects (.vsa) without the window.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> (default: %1)</source>
        <translation> (default: %1)</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>usage error</source>
        <translation>usage error</translation>
    </message>
    <message>
        <source>cancelled (Ctrl-C)</source>
        <translation>cancelled (Ctrl-C)</translation>
    </message>
    <message>
        <source>Exit status: %1.
</source>
        <translation>Exit status: %1.
</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Usage: vistrola-make %1 %2

</source>
        <translation>Usage: vistrola-make %1 %2

</translation>
    </message>
    <message>
        <source>
Arguments:
</source>
        <translation>
Arguments:
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>
Examples:
</source>
        <translation>
Examples:
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>missing arguments</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 expected</translation>
    </message>
    <message>
        <source> (see &apos;vistrola-make help %1&apos;)</source>
        <translation> (see &apos;vistrola-make help %1&apos;)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Usage: vistrola-make COMMAND [options] [arguments]</source>
        <translation>Usage: vistrola-make COMMAND [options] [arguments]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Run &apos;vistrola-make help COMMAND&apos; (or &apos;vistrola-make COMMAND --help&apos;) for a command&apos;s options,
defaults and examples. &apos;vistrola-make --version&apos; prints the version; &apos;vistrola-make help --man&apos;
prints this help for all commands as a manual page.</source>
        <translation>Run &apos;vistrola-make help COMMAND&apos; (or &apos;vistrola-make COMMAND --help&apos;) for a command&apos;s options,
defaults and examples. &apos;vistrola-make --version&apos; prints the version; &apos;vistrola-make help --man&apos;
prints this help for all commands as a manual page.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>EditOperationText</name>
    <message>
        <source>%1: %2 (use %3)</source>
        <translation>%1: %2 (use %3)</translation>
    </message>
    <message>
        <source>unknown operation &quot;%1&quot; (--list names them)</source>
        <translation>unknown operation &quot;%1&quot; (--list names them)</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>takes no arguments</translation>
    </message>
    <message>
        <source>arguments missing</source>
        <translation>arguments missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of degrees</source>
        <translation>&quot;%1&quot; is not a number of degrees</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither horizontal nor vertical</source>
        <translation>&quot;%1&quot; is neither horizontal nor vertical</translation>
    </message>
    <message>
        <source>four whole numbers are needed</source>
        <translation>four whole numbers are needed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%1 is outside -100..100</source>
        <translation>%1 is outside -100..100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither up nor down</source>
        <translation>&quot;%1&quot; is neither up nor down</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 is outside 0.1..7.0</source>
        <translation>%1 is outside 0.1..7.0</translation>
    </message>
    <message>
        <source>a width and a height in pixels are needed</source>
        <translation>a width and a height in pixels are needed</translation>
    </message>
    <message>
        <source>%1 × %2 is outside 1..%3 pixels a side</source>
        <translation>%1 × %2 is outside 1..%3 pixels a side</translation>
    </message>
    <message>
        <source>unknown filter &quot;%1&quot;</source>
        <translation>unknown filter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a target format needs an interpolating filter</source>
        <translation>a target format needs an interpolating filter</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;</source>
        <translation>unknown format &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown flag &quot;%1&quot;</source>
        <translation>unknown flag &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no picture to change.</source>
        <translation>There is no picture to change.</translation>
    </message>
    <message>
        <source>The turned picture would be %1 × %2 pixels; at most %3 pixels a side and %4 megapixels are allowed.</source>
        <translation>The turned picture would be %1 × %2 pixels; at most %3 pixels a side and %4 megapixels are allowed.</translation>
    </message>
    <message>
        <source>The angle is not a number.</source>
        <translation>The angle is not a number.</translation>
    </message>
    <message>
        <source>Not enough memory for the changed picture.</source>
        <translation>Not enough memory for the changed picture.</translation>
    </message>
</context>
<context>
    <name>EditOps</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>The crop rectangle (%1, %2) - (%3, %4) holds nothing of the %5 × %6 picture.</source>
        <translation>The crop rectangle (%1, %2) - (%3, %4) holds nothing of the %5 × %6 picture.</translation>
    </message>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Not enough memory for the picture.</translation>
    </message>
    <message>
        <source>The new size must be from 1 to %1 pixels a side and at most %2 megapixels (asked: %3 × %4).</source>
        <translation>The new size must be from 1 to %1 pixels a side and at most %2 megapixels (asked: %3 × %4).</translation>
    </message>
    <message>
        <source>There is no picture to resize.</source>
        <translation>There is no picture to resize.</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>Not enough memory for a picture of %1 × %2 pixels.</translation>
    </message>
</context>
<context>
    <name>EditSave</name>
    <message>
        <source>JPEG 位图 (JPG;JPEG;JPE)|*.jpg;*.jpeg;*.jpe|便携式网络图像 (PNG)|*.png|Windows 位图 (BMP;DIB)|*.bmp;*.dib|TIFF 位图 (TIF;TIFF)|*.tif;*.tiff|GIF 图像 (GIF)|*.gif</source>
        <translation>JPEG bitmap (JPG;JPEG;JPE)|*.jpg;*.jpeg;*.jpe|Portable Network Graphics (PNG)|*.png|Windows bitmap (BMP;DIB)|*.bmp;*.dib|TIFF bitmap (TIF;TIFF)|*.tif;*.tiff|GIF image (GIF)|*.gif</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>There is no picture to save.</translation>
    </message>
    <message>
        <source>Pictures cannot be saved as &quot;%1&quot; files (use jpg, png, bmp, tif or gif).</source>
        <translation>Pictures cannot be saved as &quot;%1&quot; files (use jpg, png, bmp, tif or gif).</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>Cannot save &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the photo&apos;s EXIF data does not fit into the JPEG file.</source>
        <translation>Cannot save &quot;%1&quot;: the photo&apos;s EXIF data does not fit into the JPEG file.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the file is read-only.</source>
        <translation>Cannot save &quot;%1&quot;: the file is read-only.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Cannot save &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>文件大小:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>文件日期:</source>
        <translation>File date:</translation>
    </message>
    <message>
        <source>照片日期:</source>
        <translation>Photo date:</translation>
    </message>
    <message>
        <source>照相机模式:</source>
        <translation>Camera model:</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>闪光:</source>
        <translation>Flash:</translation>
    </message>
    <message>
        <source>焦距:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>曝光:</source>
        <translation>Exposure:</translation>
    </message>
    <message>
        <source>距离:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>CCD 宽度:</source>
        <translation>CCD width:</translation>
    </message>
    <message>
        <source>注释:</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>========EXIF-数据=========</source>
        <translation>========EXIF data=========</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>====作者特殊数据====</source>
        <translation>====Maker notes====</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>Gif</name>
    <message>
        <source>This is not a GIF file.</source>
        <translation>This is not a GIF file.</translation>
    </message>
    <message>
        <source>The GIF file is truncated.</source>
        <translation>The GIF file is truncated.</translation>
    </message>
    <message>
        <source>The GIF picture is too large (%1 × %2 pixels).</source>
        <translation>The GIF picture is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>The GIF file holds no picture.</source>
        <translation>The GIF file holds no picture.</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>GIF pictures are at most 65535 × 65535 pixels.</source>
        <translation>GIF pictures are at most 65535 × 65535 pixels.</translation>
    </message>
</context>
<context>
    <name>Heif</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>This %1 picture cannot be decoded here: %2</source>
        <translation>This %1 picture cannot be decoded here: %2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Cannot open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Windows metafiles (%1) are not supported.</source>
        <translation>Windows metafiles (%1) are not supported.</translation>
    </message>
    <message>
        <source>This file is not a picture in a supported format.</source>
        <translation>This file is not a picture in a supported format.</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>There is no picture to write.</translation>
    </message>
    <message>
        <source>Pictures cannot be written in this format.</source>
        <translation>Pictures cannot be written in this format.</translation>
    </message>
    <message>
        <source>Unknown picture file type &quot;%1&quot; (use png, jpg, bmp, tif or gif).</source>
        <translation>Unknown picture file type &quot;%1&quot; (use png, jpg, bmp, tif or gif).</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The picture has no pixels (%1 × %2).</source>
        <translation>The picture has no pixels (%1 × %2).</translation>
    </message>
    <message>
        <source>The picture is too large (%1 × %2 pixels); at most %3 × %3 and %4 megapixels can be opened.</source>
        <translation>The picture is too large (%1 × %2 pixels); at most %3 × %3 and %4 megapixels can be opened.</translation>
    </message>
    <message>
        <source>The picture file is damaged.</source>
        <translation>The picture file is damaged.</translation>
    </message>
    <message>
        <source>The %1 file is damaged or truncated.</source>
        <translation>The %1 file is damaged or truncated.</translation>
    </message>
    <message>
        <source>All pictures of this file together need more than %1 MB of memory. Open only its first picture.</source>
        <translation>All pictures of this file together need more than %1 MB of memory. Open only its first picture.</translation>
    </message>
    <message>
        <source>There is not enough memory to read all pictures of this file.</source>
        <translation>There is not enough memory to read all pictures of this file.</translation>
    </message>
    <message>
        <source>Cannot write the BMP file: %1</source>
        <translation>Cannot write the BMP file: %1</translation>
    </message>
</context>
<context>
    <name>Jpeg</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>The JPEG file is truncated.</source>
        <translation>The JPEG file is truncated.</translation>
    </message>
    <message>
        <source>Cannot write the JPEG file: %1</source>
        <translation>Cannot write the JPEG file: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>zh_CN</source>
        <comment>the code of this catalogue&apos;s language</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>音乐文件 (*.mp3,*.wav)|*.mp3;*.wav</source>
        <translation>Music files (*.mp3,*.wav)|*.mp3;*.wav</translation>
    </message>
    <message>
        <source>照片盘</source>
        <translation>Photo disc</translation>
    </message>
    <message>
        <source>正在载入照片....</source>
        <translation>Loading photos…</translation>
    </message>
    <message>
        <source>正在载入音乐....</source>
        <translation>Loading music…</translation>
    </message>
    <message>
        <source>下列文件无法作为照片读取，没有添加到相册中。</source>
        <translation>The following files cannot be read as photos and were not added to the album.</translation>
    </message>
    <message>
        <source>方案未完整载入（未命名）</source>
        <translation>Project not completely loaded (untitled)</translation>
    </message>
    <message>
        <source>%1 文件</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>Pcx</name>
    <message>
        <source>This kind of PCX picture is not supported (%1 bits per pixel, %2 planes).</source>
        <translation>This kind of PCX picture is not supported (%1 bits per pixel, %2 planes).</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>The PCX file is truncated.</source>
        <translation>The PCX file is truncated.</translation>
    </message>
</context>
<context>
    <name>PhotoFilter</name>
    <message>
        <source>TIFF 位图 (TIF;TIFF;FAX)</source>
        <translation>TIFF bitmap (TIF;TIFF;FAX)</translation>
    </message>
    <message>
        <source>JPEG 位图 (JPG;JPEG;JPE)</source>
        <translation>JPEG bitmap (JPG;JPEG;JPE)</translation>
    </message>
    <message>
        <source>PaintBrush (PCX)</source>
        <translation>PaintBrush (PCX)</translation>
    </message>
    <message>
        <source>Windows 位图 (BMP;DIB;RLE)</source>
        <translation>Windows bitmap (BMP;DIB;RLE)</translation>
    </message>
    <message>
        <source>Windows 图标 (ICO)</source>
        <translation>Windows icon (ICO)</translation>
    </message>
    <message>
        <source>Windows 光标 (CUR)</source>
        <translation>Windows cursor (CUR)</translation>
    </message>
    <message>
        <source>便携式网络图像 (PNG)</source>
        <translation>Portable Network Graphics (PNG)</translation>
    </message>
    <message>
        <source>Targa 位图 (TGA;TARGA;VDA;ICB;VST;PIX)</source>
        <translation>Targa bitmap (TGA;TARGA;VDA;ICB;VST;PIX)</translation>
    </message>
    <message>
        <source>Portable Pixmap, GreyMap, BitMap (PXM;PPM;PGM;PBM)</source>
        <translation>Portable Pixmap, GreyMap, BitMap (PXM;PPM;PGM;PBM)</translation>
    </message>
    <message>
        <source>HEIF 图像 (HEIC;HEIF;HIF)</source>
        <translation>HEIF image (HEIC;HEIF;HIF)</translation>
    </message>
    <message>
        <source>AVIF 图像 (AVIF)</source>
        <translation>AVIF image (AVIF)</translation>
    </message>
    <message>
        <source>WebP 图像 (WEBP)</source>
        <translation>WebP image (WEBP)</translation>
    </message>
    <message>
        <source>所有图像</source>
        <translation>All pictures</translation>
    </message>
</context>
<context>
    <name>Png</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>Cannot write the PNG file: %1</source>
        <translation>Cannot write the PNG file: %1</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>正在播放 %1</source>
        <translation>Playing %1</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>unexpected error</translation>
    </message>
</context>
<context>
    <name>Production</name>
    <message>
        <source>预处理 VCD 音乐文件发生错误。</source>
        <translation>An error occurred while preparing the music files for the VCD.</translation>
    </message>
    <message>
        <source>正在为 VCD 准备音频 ....</source>
        <translation>Preparing the audio for the VCD…</translation>
    </message>
    <message>
        <source>正在生成当前相册的最终视频 ...</source>
        <translation>Making the final video of the current album…</translation>
    </message>
    <message>
        <source>多线程处理当前相册的视频和音频时发生错误。</source>
        <translation>An error occurred while processing the video and audio of the current album.</translation>
    </message>
    <message>
        <source>多元音频和视频失败。</source>
        <translation>Multiplexing the audio and video failed.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法将相册视频复制到输出文件夹。</source>
        <translation>The album video cannot be copied to the output folder.</translation>
    </message>
    <message>
        <source>所有的相册已经顺利转换为 MPEG 文件。</source>
        <translation>All albums have been converted to MPEG files.</translation>
    </message>
    <message>
        <source>系统尝试往 MPEG 添加帧时发生错误。</source>
        <translation>An error occurred while adding a frame to the MPEG video.</translation>
    </message>
    <message>
        <source>刻录视频 CD 的功能尚不可用。</source>
        <translation>Burning Video CDs is not available yet.</translation>
    </message>
    <message>
        <source>正在生成磁盘菜单 ...</source>
        <translation>Making the disc menu…</translation>
    </message>
    <message>
        <source>创建磁盘菜单失败。</source>
        <translation>Making the disc menu failed.</translation>
    </message>
    <message>
        <source>正在创建 VCD 映像文件 ....</source>
        <translation>Making the VCD image file…</translation>
    </message>
    <message>
        <source>创建 VCD 映像文件失败: </source>
        <translation>Making the VCD image file failed: </translation>
    </message>
    <message>
        <source>抱歉，创建 CD 映射文件时发生错误: </source>
        <translation>Sorry, an error occurred while making the CD image file: </translation>
    </message>
    <message>
        <source>创建菜单图片时发生错误。</source>
        <translation>An error occurred while making the menu picture.</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>生成磁盘菜单。</source>
        <translation>Make the disc menu.</translation>
    </message>
    <message>
        <source>制造相册视频。</source>
        <translation>Make the album videos.</translation>
    </message>
    <message>
        <source>预处理照片。</source>
        <translation>Prepare the photos.</translation>
    </message>
    <message>
        <source>预处理音频。</source>
        <translation>Prepare the audio.</translation>
    </message>
    <message>
        <source>准备 CD 音频。</source>
        <translation>Prepare the CD audio.</translation>
    </message>
    <message>
        <source>多元视频和音频。</source>
        <translation>Multiplex video and audio.</translation>
    </message>
    <message>
        <source>创建视频 CD 映像。</source>
        <translation>Make the Video CD image.</translation>
    </message>
    <message>
        <source>刻录视频 CD。</source>
        <translation>Burn the Video CD.</translation>
    </message>
    <message>
        <source>开始制作视频 ...</source>
        <translation>Starting to make the video…</translation>
    </message>
    <message>
        <source>指定给 MPEG 文件的目录不存在。</source>
        <translation>The folder given for the MPEG files does not exist.</translation>
    </message>
    <message>
        <source>照片文件不存在或无法读取。</source>
        <translation>Photo files are missing or cannot be read.</translation>
    </message>
    <message>
        <source>预处理音乐文件时发生错误。照片 VCD 制作进程必须立即中断。</source>
        <translation>An error occurred while preparing a music file. Making the photo VCD must stop now.</translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>The work folder cannot be created.</translation>
    </message>
    <message>
        <source>无法写入输出文件夹。</source>
        <translation>The output folder cannot be written.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>There is not enough disk space.</translation>
    </message>
    <message>
        <source>制作 MP4 视频时发生错误。</source>
        <translation>An error occurred while making the MP4 video.</translation>
    </message>
    <message>
        <source>正在完成 MP4 视频 ...</source>
        <translation>Finishing the MP4 video…</translation>
    </message>
    <message>
        <source>MP4 视频已经顺利生成。</source>
        <translation>The MP4 video has been made.</translation>
    </message>
    <message>
        <source>正在预处理音乐 &lt;%1&gt;</source>
        <translation>Preparing music &lt;%1&gt;</translation>
    </message>
    <message>
        <source>制作相册视频 [%1]</source>
        <translation>Making the album video [%1]</translation>
    </message>
    <message>
        <source>系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [%1].</source>
        <translation>An error occurred while opening an M1V file for writing. The error is [%1].</translation>
    </message>
    <message>
        <source>正在预处理照片 &lt;%1&gt;</source>
        <translation>Preparing photo &lt;%1&gt;</translation>
    </message>
    <message>
        <source>你的数码照片已经顺利转换到一个视频映像文件 &apos;%1&apos;.</source>
        <translation>Your digital photos have been converted into the video image file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the project has no album</source>
        <translation>the project has no album</translation>
    </message>
    <message>
        <source>抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。</source>
        <translation>Sorry, you have not added any photos to the album [%1] yet. Every album needs at least one photo before a Video CD can be made.</translation>
    </message>
    <message>
        <source>the album&apos;s music files hold no audio (0 seconds) to cover %1 s of video</source>
        <translation>the album&apos;s music files hold no audio (0 seconds) to cover %1 s of video</translation>
    </message>
    <message>
        <source>no frame renderer in this build</source>
        <translation>no frame renderer in this build</translation>
    </message>
    <message>
        <source>this build has no CD burning stage; the image is %1</source>
        <translation>this build has no CD burning stage; the image is %1</translation>
    </message>
    <message>
        <source>the menu has no page %1 (pages 1..%2)</source>
        <translation>the menu has no page %1 (pages 1..%2)</translation>
    </message>
    <message>
        <source>this build cannot make disc menus, images or burn discs yet</source>
        <translation>this build cannot make disc menus, images or burn discs yet</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>the project has no album %1</source>
        <translation>the project has no album %1</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>AlbumCount is %1, but the file holds only %2 albums</source>
        <translation>AlbumCount is %1, but the file holds only %2 albums</translation>
    </message>
    <message>
        <source>The file holds no %1.</source>
        <translation>The file holds no %1.</translation>
    </message>
    <message>
        <source>The project file has no %1 at position %2 inside &quot;%3&quot; (line %4, column %5).</source>
        <translation>The project file has no %1 at position %2 inside &quot;%3&quot; (line %4, column %5).</translation>
    </message>
    <message>
        <source>%1 is %2, but the list holds only %3 %4</source>
        <translation>%1 is %2, but the list holds only %3 %4</translation>
    </message>
    <message>
        <source>photo list</source>
        <translation>photo list</translation>
    </message>
    <message>
        <source>music list</source>
        <translation>music list</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; holds a character a project file cannot store.</source>
        <translation>The path &quot;%1&quot; holds a character a project file cannot store.</translation>
    </message>
    <message>
        <source>The XML writer refused the project&apos;s text.</source>
        <translation>The XML writer refused the project&apos;s text.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>There is not enough memory to read the project file.</source>
        <translation>There is not enough memory to read the project file.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>Not enough memory for a %1 × %2 frame.</source>
        <translation>Not enough memory for a %1 × %2 frame.</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>cannot be read (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>has no file name</source>
        <translation>has no file name</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>the folder %1 cannot be written (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 cannot be written</translation>
    </message>
    <message>
        <source>%1 %2 cannot be created: %3</source>
        <translation>%1 %2 cannot be created: %3</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 names no file</translation>
    </message>
    <message>
        <source>the image file name %1 holds a double quote, which a cue sheet cannot hold (it names the image in double quotes)</source>
        <translation>the image file name %1 holds a double quote, which a cue sheet cannot hold (it names the image in double quotes)</translation>
    </message>
    <message>
        <source>the image file name %1 holds a control character, which a cue sheet cannot hold</source>
        <translation>the image file name %1 holds a control character, which a cue sheet cannot hold</translation>
    </message>
    <message>
        <source>the image file %1 would be its own cue sheet (give the .bin file)</source>
        <translation>the image file %1 would be its own cue sheet (give the .bin file)</translation>
    </message>
    <message>
        <source>no video file name given</source>
        <translation>no video file name given</translation>
    </message>
    <message>
        <source>the work folder</source>
        <translation>the work folder</translation>
    </message>
    <message>
        <source>%1 file(s) missing or unreadable</source>
        <translation>%1 file(s) missing or unreadable</translation>
    </message>
    <message>
        <source>the run needs at least %1 MB %2, %3 MB are free</source>
        <translation>the run needs at least %1 MB %2, %3 MB are free</translation>
    </message>
    <message>
        <source>for its work files and output on the disk of %1</source>
        <translation>for its work files and output on the disk of %1</translation>
    </message>
    <message>
        <source>for its work files in %1</source>
        <translation>for its work files in %1</translation>
    </message>
</context>
<context>
    <name>Tga</name>
    <message>
        <source>This kind of Targa picture is not supported (type %1, %2 bits per pixel).</source>
        <translation>This kind of Targa picture is not supported (type %1, %2 bits per pixel).</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>The Targa file is truncated.</source>
        <translation>The Targa file is truncated.</translation>
    </message>
</context>
<context>
    <name>Tiff</name>
    <message>
        <source>This TIFF file uses a predictor that is not supported (%1).</source>
        <translation>This TIFF file uses a predictor that is not supported (%1).</translation>
    </message>
    <message>
        <source>This TIFF file uses horizontal differencing with %1-bit samples, which is not supported.</source>
        <translation>This TIFF file uses horizontal differencing with %1-bit samples, which is not supported.</translation>
    </message>
    <message>
        <source>The TIFF file describes no usable picture data.</source>
        <translation>The TIFF file describes no usable picture data.</translation>
    </message>
    <message>
        <source>The TIFF picture data are damaged.</source>
        <translation>The TIFF picture data are damaged.</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>This kind of TIFF picture is not supported: %1</source>
        <translation>This kind of TIFF picture is not supported: %1</translation>
    </message>
    <message>
        <source>Cannot write the TIFF file: %1</source>
        <translation>Cannot write the TIFF file: %1</translation>
    </message>
    <message>
        <source>CCITT Group 4 compression is for black-and-white pictures only.</source>
        <translation>CCITT Group 4 compression is for black-and-white pictures only.</translation>
    </message>
    <message>
        <source>JPEG compression cannot keep the picture&apos;s transparency.</source>
        <translation>JPEG compression cannot keep the picture&apos;s transparency.</translation>
    </message>
    <message>
        <source>A picture of %1 colours cannot be written with %2 bits per pixel.</source>
        <translation>A picture of %1 colours cannot be written with %2 bits per pixel.</translation>
    </message>
    <message>
        <source>JPEG compression is for true-colour pictures only.</source>
        <translation>JPEG compression is for true-colour pictures only.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>cannot rename %1: %2</source>
        <translation>cannot rename %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>cannot create %1: %2</translation>
    </message>
    <message>
        <source>the music is too long for a WAV file</source>
        <translation>the music is too long for a WAV file</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>writing %1 failed: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no audio this program can decode</source>
        <translation>%1 holds no audio this program can decode</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>cannot decode %1: %2</source>
        <translation>cannot decode %1: %2</translation>
    </message>
    <message>
        <source>unknown decoding mode %1</source>
        <translation>unknown decoding mode %1</translation>
    </message>
    <message>
        <source>no music file is open</source>
        <translation>no music file is open</translation>
    </message>
    <message>
        <source>cannot convert %1 to 44100 Hz stereo</source>
        <translation>cannot convert %1 to 44100 Hz stereo</translation>
    </message>
    <message>
        <source>%1 holds no audio</source>
        <translation>%1 holds no audio</translation>
    </message>
    <message>
        <source>the MP2 encoder refused its settings</source>
        <translation>the MP2 encoder refused its settings</translation>
    </message>
    <message>
        <source>the MP2 encoder failed (%1)</source>
        <translation>the MP2 encoder failed (%1)</translation>
    </message>
    <message>
        <source>%1 is not 44100 Hz stereo 16-bit PCM audio</source>
        <translation>%1 is not 44100 Hz stereo 16-bit PCM audio</translation>
    </message>
    <message>
        <source>the album&apos;s music files hold no audio (0 seconds) to cover the video</source>
        <translation>the album&apos;s music files hold no audio (0 seconds) to cover the video</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>there is no audio to encode</source>
        <translation>there is no audio to encode</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>the %1 encoder failed: %2</source>
        <translation>the %1 encoder failed: %2</translation>
    </message>
    <message>
        <source>cannot write the MP4 file: %1</source>
        <translation>cannot write the MP4 file: %1</translation>
    </message>
    <message>
        <source>the audio queue ran short</source>
        <translation>the audio queue ran short</translation>
    </message>
    <message>
        <source>this libavcodec has no libx264 encoder (install libavcodec59 with libx264)</source>
        <translation>this libavcodec has no libx264 encoder (install libavcodec59 with libx264)</translation>
    </message>
    <message>
        <source>this libavcodec has no AAC encoder</source>
        <translation>this libavcodec has no AAC encoder</translation>
    </message>
    <message>
        <source>cannot resample %1 Hz audio</source>
        <translation>cannot resample %1 Hz audio</translation>
    </message>
    <message>
        <source>the MP4 file is not open</source>
        <translation>the MP4 file is not open</translation>
    </message>
    <message>
        <source>a %1 x %2 picture for a %3 x %4 video</source>
        <translation>a %1 x %2 picture for a %3 x %4 video</translation>
    </message>
    <message>
        <source>no picture to repeat</source>
        <translation>no picture to repeat</translation>
    </message>
    <message>
        <source>resampling failed: %1</source>
        <translation>resampling failed: %1</translation>
    </message>
    <message>
        <source>cannot finish the MP4 file: %1</source>
        <translation>cannot finish the MP4 file: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid folder name on the disc</source>
        <translation>&apos;%1&apos; is not a valid folder name on the disc</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; lies too deep for the disc</source>
        <translation>folder &apos;%1&apos; lies too deep for the disc</translation>
    </message>
    <message>
        <source>&apos;%1/%2&apos; appears twice on the disc</source>
        <translation>&apos;%1/%2&apos; appears twice on the disc</translation>
    </message>
    <message>
        <source>&apos;%1/%2&apos; is not a valid file name on the disc</source>
        <translation>&apos;%1/%2&apos; is not a valid file name on the disc</translation>
    </message>
    <message>
        <source>the file for &apos;%1/%2&apos; has no usable path</source>
        <translation>the file for &apos;%1/%2&apos; has no usable path</translation>
    </message>
    <message>
        <source>unknown disc type %1</source>
        <translation>unknown disc type %1</translation>
    </message>
    <message>
        <source>album identifier &apos;%1&apos; is not at most 16 plain characters</source>
        <translation>album identifier &apos;%1&apos; is not at most 16 plain characters</translation>
    </message>
    <message>
        <source>volume identifier &apos;%1&apos; is not 1 to 32 of A-Z, 0-9 and _</source>
        <translation>volume identifier &apos;%1&apos; is not 1 to 32 of A-Z, 0-9 and _</translation>
    </message>
    <message>
        <source>identifier &apos;%1&apos; is not at most 128 plain characters</source>
        <translation>identifier &apos;%1&apos; is not at most 128 plain characters</translation>
    </message>
    <message>
        <source>volume %1 of %2 is not possible</source>
        <translation>volume %1 of %2 is not possible</translation>
    </message>
    <message>
        <source>folder name &apos;%1&apos; is kept for the disc format itself</source>
        <translation>folder name &apos;%1&apos; is kept for the disc format itself</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice on the disc</source>
        <translation>&apos;%1&apos; appears twice on the disc</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>&apos;%1&apos; is not a valid identifier</translation>
    </message>
    <message>
        <source>identifier &apos;%1&apos; is used twice</source>
        <translation>identifier &apos;%1&apos; is used twice</translation>
    </message>
    <message>
        <source>item &apos;%1&apos; has no usable file path</source>
        <translation>item &apos;%1&apos; has no usable file path</translation>
    </message>
    <message>
        <source>a disc needs at least one track of moving video</source>
        <translation>a disc needs at least one track of moving video</translation>
    </message>
    <message>
        <source>&apos;%1&apos; refers to &apos;%2&apos;, which is no selection or play list</source>
        <translation>&apos;%1&apos; refers to &apos;%2&apos;, which is no selection or play list</translation>
    </message>
    <message>
        <source>&apos;%1&apos; plays &apos;%2&apos;, which is no item of the disc</source>
        <translation>&apos;%1&apos; plays &apos;%2&apos;, which is no item of the disc</translation>
    </message>
    <message>
        <source>selection &apos;%1&apos; numbers its choices beyond 99</source>
        <translation>selection &apos;%1&apos; numbers its choices beyond 99</translation>
    </message>
    <message>
        <source>selection &apos;%1&apos; has an empty choice</source>
        <translation>selection &apos;%1&apos; has an empty choice</translation>
    </message>
    <message>
        <source>play list &apos;%1&apos; plays nothing</source>
        <translation>play list &apos;%1&apos; plays nothing</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an image file</source>
        <translation>&apos;%1&apos; cannot be the name of an image file</translation>
    </message>
    <message>
        <source>the image file &apos;%1&apos; would be its own cue file</source>
        <translation>the image file &apos;%1&apos; would be its own cue file</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>the folder &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>the image builder &apos;%1&apos; is not installed</source>
        <translation>the image builder &apos;%1&apos; is not installed</translation>
    </message>
    <message>
        <source>cannot write into the folder &apos;%1&apos;</source>
        <translation>cannot write into the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the file &apos;%1&apos; does not exist or cannot be read</source>
        <translation>the file &apos;%1&apos; does not exist or cannot be read</translation>
    </message>
    <message>
        <source>cannot link &apos;%1&apos; into the folder &apos;%2&apos;</source>
        <translation>cannot link &apos;%1&apos; into the folder &apos;%2&apos;</translation>
    </message>
    <message>
        <source>cannot write the disc description: %1</source>
        <translation>cannot write the disc description: %1</translation>
    </message>
    <message>
        <source>the image builder ended with status %1</source>
        <translation>the image builder ended with status %1</translation>
    </message>
    <message>
        <source>the image builder stopped unexpectedly</source>
        <translation>the image builder stopped unexpectedly</translation>
    </message>
    <message>
        <source>the image builder wrote no image</source>
        <translation>the image builder wrote no image</translation>
    </message>
    <message>
        <source>cannot move the image into place: %1</source>
        <translation>cannot move the image into place: %1</translation>
    </message>
    <message>
        <source>mplex wrote no program stream</source>
        <translation>mplex wrote no program stream</translation>
    </message>
    <message>
        <source>%1 is not an MPEG video stream</source>
        <translation>%1 is not an MPEG video stream</translation>
    </message>
    <message>
        <source>%1 is %2 video; this format needs %3</source>
        <translation>%1 is %2 video; this format needs %3</translation>
    </message>
    <message>
        <source>unknown multiplexer format %1</source>
        <translation>unknown multiplexer format %1</translation>
    </message>
    <message>
        <source>%1 is %2x%3, which this format does not take</source>
        <translation>%1 is %2x%3, which this format does not take</translation>
    </message>
    <message>
        <source>%1 is not MPEG-1 Layer II audio</source>
        <translation>%1 is not MPEG-1 Layer II audio</translation>
    </message>
    <message>
        <source>%1 has %2 Hz audio; discs need 44100 Hz</source>
        <translation>%1 has %2 Hz audio; discs need 44100 Hz</translation>
    </message>
    <message>
        <source>%1 is %2 kbit/s %3; a VCD needs 224 kbit/s stereo</source>
        <translation>%1 is %2 kbit/s %3; a VCD needs 224 kbit/s stereo</translation>
    </message>
    <message>
        <source>the multiplexer needs one video and one audio input</source>
        <translation>the multiplexer needs one video and one audio input</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>mplex wrote an incomplete program stream</source>
        <translation>mplex wrote an incomplete program stream</translation>
    </message>
    <message>
        <source>cannot rewrite %1</source>
        <translation>cannot rewrite %1</translation>
    </message>
    <message>
        <source>the stills stream does not start with a pack</source>
        <translation>the stills stream does not start with a pack</translation>
    </message>
    <message>
        <source>the stills stream is not made of 2324-byte packs</source>
        <translation>the stills stream is not made of 2324-byte packs</translation>
    </message>
    <message>
        <source>the stills stream has no clock rate to follow</source>
        <translation>the stills stream has no clock rate to follow</translation>
    </message>
    <message>
        <source>the stills stream holds no still</source>
        <translation>the stills stream holds no still</translation>
    </message>
    <message>
        <source>still %1 needs longer than its display time to arrive</source>
        <translation>still %1 needs longer than its display time to arrive</translation>
    </message>
    <message>
        <source>%1 was not found on the PATH; install %2</source>
        <translation>%1 was not found on the PATH; install %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 could not be started: %2</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 failed</translation>
    </message>
    <message>
        <source>%1 ended before it had all its input%2</source>
        <translation>%1 ended before it had all its input%2</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>writing to %1 failed: %2</translation>
    </message>
    <message>
        <source>%1 was not started</source>
        <translation>%1 was not started</translation>
    </message>
    <message>
        <source>%1 crashed%2</source>
        <translation>%1 crashed%2</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2%3</source>
        <translation>%1 ended with exit status %2%3</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>the MPEG video encoder returned no I picture</source>
        <translation>the MPEG video encoder returned no I picture</translation>
    </message>
    <message>
        <source>the MPEG video encoder wrote a picture without a picture header</source>
        <translation>the MPEG video encoder wrote a picture without a picture header</translation>
    </message>
    <message>
        <source>writing the video stream failed: %1</source>
        <translation>writing the video stream failed: %1</translation>
    </message>
    <message>
        <source>libavcodec has no MPEG video encoder</source>
        <translation>libavcodec has no MPEG video encoder</translation>
    </message>
    <message>
        <source>the MPEG video encoder refused its settings: %1</source>
        <translation>the MPEG video encoder refused its settings: %1</translation>
    </message>
    <message>
        <source>the MPEG video encoder refused a frame: %1</source>
        <translation>the MPEG video encoder refused a frame: %1</translation>
    </message>
    <message>
        <source>the MPEG video encoder failed: %1</source>
        <translation>the MPEG video encoder failed: %1</translation>
    </message>
    <message>
        <source>no frame to repeat</source>
        <translation>no frame to repeat</translation>
    </message>
    <message>
        <source>unknown video format %1</source>
        <translation>unknown video format %1</translation>
    </message>
    <message>
        <source>unknown frame rate code %1</source>
        <translation>unknown frame rate code %1</translation>
    </message>
    <message>
        <source>frame size %1x%2 is not usable for MPEG video</source>
        <translation>frame size %1x%2 is not usable for MPEG video</translation>
    </message>
    <message>
        <source>no output is open</source>
        <translation>no output is open</translation>
    </message>
    <message>
        <source>frame of %1x%2 given to an encoder of %3x%4</source>
        <translation>frame of %1x%2 given to an encoder of %3x%4</translation>
    </message>
    <message>
        <source>the encoder wrote no MPEG video</source>
        <translation>the encoder wrote no MPEG video</translation>
    </message>
    <message>
        <source>the encoder wrote %1 of %2 frames</source>
        <translation>the encoder wrote %1 of %2 frames</translation>
    </message>
    <message>
        <source>the encoder wrote %1x%2 %3 instead of %4x%5</source>
        <translation>the encoder wrote %1x%2 %3 instead of %4x%5</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>cannot load %1: %2</translation>
    </message>
    <message>
        <source>%1 lacks %2</source>
        <translation>%1 lacks %2</translation>
    </message>
    <message>
        <source>%1 is version %2, this program needs %3</source>
        <translation>%1 is version %2, this program needs %3</translation>
    </message>
    <message>
        <source>cannot set up an MP4 file</source>
        <translation>cannot set up an MP4 file</translation>
    </message>
    <message>
        <source>cannot start the H.264 encoder</source>
        <translation>cannot start the H.264 encoder</translation>
    </message>
    <message>
        <source>cannot start the AAC encoder</source>
        <translation>cannot start the AAC encoder</translation>
    </message>
    <message>
        <source>cannot hold a picture</source>
        <translation>cannot hold a picture</translation>
    </message>
    <message>
        <source>cannot write the MP4 header</source>
        <translation>cannot write the MP4 header</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>不能分配 DIB 句柄</source>
        <translation>Cannot allocate a bitmap</translation>
    </message>
    <message>
        <source>不能创建兼容 DC</source>
        <translation>Cannot create a compatible drawing surface</translation>
    </message>
    <message>
        <source>不能选择一个对象到 DC</source>
        <translation>Cannot select an object into the drawing surface</translation>
    </message>
    <message>
        <source>平滑对角淡入淡出</source>
        <translation>Smooth diagonal fade in and out</translation>
    </message>
    <message>
        <source>平滑对角淡入</source>
        <translation>Smooth diagonal fade in</translation>
    </message>
    <message>
        <source>平滑对角淡出</source>
        <translation>Smooth diagonal fade out</translation>
    </message>
    <message>
        <source>平滑向下淡入淡出</source>
        <translation>Smooth downward fade in and out</translation>
    </message>
    <message>
        <source>平滑淡入</source>
        <translation>Smooth fade in</translation>
    </message>
    <message>
        <source>平滑淡出</source>
        <translation>Smooth fade out</translation>
    </message>
    <message>
        <source>平滑交叉淡出</source>
        <translation>Smooth cross fade out</translation>
    </message>
    <message>
        <source>平滑交叉淡入</source>
        <translation>Smooth cross fade in</translation>
    </message>
    <message>
        <source>平滑矩形淡入</source>
        <translation>Smooth rectangle fade in</translation>
    </message>
    <message>
        <source>平滑矩形淡出</source>
        <translation>Smooth rectangle fade out</translation>
    </message>
    <message>
        <source>滑动对角淡入淡出</source>
        <translation>Sliding diagonal fade in and out</translation>
    </message>
    <message>
        <source>滑动对角淡入</source>
        <translation>Sliding diagonal fade in</translation>
    </message>
    <message>
        <source>滑动对角淡出</source>
        <translation>Sliding diagonal fade out</translation>
    </message>
    <message>
        <source>下滑淡入淡出</source>
        <translation>Slide down fade in and out</translation>
    </message>
    <message>
        <source>滑动淡入</source>
        <translation>Sliding fade in</translation>
    </message>
    <message>
        <source>滑动淡出</source>
        <translation>Sliding fade out</translation>
    </message>
    <message>
        <source>滑动交叉淡出</source>
        <translation>Sliding cross fade out</translation>
    </message>
    <message>
        <source>滑动交叉淡入</source>
        <translation>Sliding cross fade in</translation>
    </message>
    <message>
        <source>滑动矩形淡出</source>
        <translation>Sliding rectangle fade out</translation>
    </message>
    <message>
        <source>滑动矩形淡入</source>
        <translation>Sliding rectangle fade in</translation>
    </message>
    <message>
        <source>过渡</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>对角淡入淡出</source>
        <translation>Diagonal fade in and out</translation>
    </message>
    <message>
        <source>对角淡入</source>
        <translation>Diagonal fade in</translation>
    </message>
    <message>
        <source>对角淡出</source>
        <translation>Diagonal fade out</translation>
    </message>
    <message>
        <source>向下过渡</source>
        <translation>Downward dissolve</translation>
    </message>
    <message>
        <source>淡入</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>淡出</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>交叉淡出</source>
        <translation>Cross fade out</translation>
    </message>
    <message>
        <source>交叉淡入</source>
        <translation>Cross fade</translation>
    </message>
    <message>
        <source>矩形淡出</source>
        <translation>Rectangle fade out</translation>
    </message>
    <message>
        <source>矩形淡入</source>
        <translation>Rectangle fade in</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>像素过渡</source>
        <translation>Pixel dissolve</translation>
    </message>
    <message>
        <source>像素行淡入淡出</source>
        <translation>Pixel rows fade in and out</translation>
    </message>
    <message>
        <source>圆形滑动淡出</source>
        <translation>Sliding circle fade out</translation>
    </message>
    <message>
        <source>圆形减弱淡出</source>
        <translation>Fading circle fade out</translation>
    </message>
    <message>
        <source>圆形平滑淡出</source>
        <translation>Smooth circle fade out</translation>
    </message>
    <message>
        <source>圆形滑动淡入</source>
        <translation>Sliding circle fade in</translation>
    </message>
    <message>
        <source>圆形减弱淡入</source>
        <translation>Fading circle fade in</translation>
    </message>
    <message>
        <source>圆形平滑淡入</source>
        <translation>Smooth circle fade in</translation>
    </message>
    <message>
        <source>圆形滑动淡入淡出</source>
        <translation>Sliding circle fade in and out</translation>
    </message>
    <message>
        <source>圆形减弱 </source>
        <translation>Fading circle </translation>
    </message>
    <message>
        <source>圆形平滑减弱</source>
        <translation>Smooth fading circle</translation>
    </message>
    <message>
        <source>菱形滑动淡入</source>
        <translation>Sliding diamond fade in</translation>
    </message>
    <message>
        <source>菱形淡入</source>
        <translation>Diamond fade in</translation>
    </message>
    <message>
        <source>菱形平滑淡入</source>
        <translation>Smooth diamond fade in</translation>
    </message>
    <message>
        <source>菱形滑动淡出</source>
        <translation>Sliding diamond fade out</translation>
    </message>
    <message>
        <source>菱形淡出</source>
        <translation>Diamond fade out</translation>
    </message>
    <message>
        <source>菱形平滑淡出</source>
        <translation>Smooth diamond fade out</translation>
    </message>
    <message>
        <source>旋转滑动淡入淡出</source>
        <translation>Sliding rotation fade in and out</translation>
    </message>
    <message>
        <source>旋转减弱淡入淡出</source>
        <translation>Fading rotation fade in and out</translation>
    </message>
    <message>
        <source>旋转平滑淡入淡出</source>
        <translation>Smooth rotation fade in and out</translation>
    </message>
    <message>
        <source>流动渐变</source>
        <translation>Flowing blend</translation>
    </message>
    <message>
        <source>不规则渐变</source>
        <translation>Irregular blend</translation>
    </message>
    <message>
        <source>随机选择</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>位图动画</source>
        <translation>Bitmap animation</translation>
    </message>
</context>
<context>
    <name>Vistrola</name>
    <message>
        <source>Vistrola 专业版</source>
        <translation>Vistrola Professional</translation>
    </message>
    <message>
        <source>相册 1</source>
        <translation>Album 1</translation>
    </message>
    <message>
        <source>Vistrola 方案(*.vsa)|*.vsa</source>
        <translation>Vistrola project (*.vsa)|*.vsa</translation>
    </message>
    <message>
        <source>正在保存方案.....</source>
        <translation>Saving the project…</translation>
    </message>
    <message>
        <source>正在载入方案.....</source>
        <translation>Loading the project…</translation>
    </message>
    <message>
        <source>已完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>下列照片的文件名含有方案文件无法保存的字符，没有添加到相册：</source>
        <translation>The names of the following photos hold characters a project file cannot store; they were not added to the album:</translation>
    </message>
    <message>
        <source>下列音乐的文件名含有方案文件无法保存的字符，没有添加到相册：</source>
        <translation>The names of the following music files hold characters a project file cannot store; they were not added to the album:</translation>
    </message>
</context>
<context>
    <name>Webp</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>Not enough memory to open the picture.</translation>
    </message>
    <message>
        <source>This WebP picture uses a feature that cannot be decoded.</source>
        <translation>This WebP picture uses a feature that cannot be decoded.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>中上</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>中下</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>JPEG 图像</source>
        <translation>JPEG image</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>褐红色</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>深蓝色</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>深青色</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>浅绿色</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>重试(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>下一步 &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>前进 &gt;&gt;</source>
        <translation>Go &gt;&gt;</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>你确认想要取消当前的刻录操作吗？</source>
        <translation>Do you really want to cancel the current operation?</translation>
    </message>
    <message>
        <source>光盘正在写入。现在取消会使这张光盘无法使用。你确认想要取消当前的刻录操作吗？</source>
        <translation>The disc is being written. Cancelling now makes this disc unusable. Do you really want to cancel the current operation?</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>浏览文件夹...</source>
        <translation>Browse folders…</translation>
    </message>
    <message>
        <source>浏览文件...</source>
        <translation>Browse files…</translation>
    </message>
</context>
<context>
    <name>vistrola::MusicListModel</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
</context>
<context>
    <name>vistrola::PhotoListModel</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>照片日期</source>
        <translation>Photo date</translation>
    </message>
    <message>
        <source>转换样式</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>照片延时</source>
        <translation>Photo delay</translation>
    </message>
</context>
<context>
    <name>vistrola::TAlbumTreePanel</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重排</source>
        <translation>Rearrange</translation>
    </message>
    <message>
        <source>添加相册...</source>
        <translation>Add Album…</translation>
    </message>
</context>
<context>
    <name>vistrola::TBurnerPage</name>
    <message>
        <source>一次性磁盘</source>
        <translation>Disc at once</translation>
    </message>
    <message>
        <source>一次性会话</source>
        <translation>Session at once</translation>
    </message>
    <message>
        <source>一次性音轨</source>
        <translation>Track at once</translation>
    </message>
    <message>
        <source>在 CD 中贮存原始照片文件。</source>
        <translation>Store the original photo files on the CD.</translation>
    </message>
    <message>
        <source>我只想测试一个我的刻录机。</source>
        <translation>Only test my CD writer (simulate the burn).</translation>
    </message>
    <message>
        <source>CD 刻录机:</source>
        <translation>CD writer:</translation>
    </message>
    <message>
        <source>写入速度:</source>
        <translation>Write speed:</translation>
    </message>
    <message>
        <source>写入方法:</source>
        <translation>Write method:</translation>
    </message>
    <message>
        <source>CD 标签:</source>
        <translation>CD label:</translation>
    </message>
    <message>
        <source>2. 刻录设置</source>
        <translation>2. Burn settings</translation>
    </message>
    <message>
        <source>注意: 如果你在刻录 CD 时有问题，请用其它写入方法或较低的写入速度重试。如果你选择了“在 CD  中贮存原始照片文件”选项，请确认你导入的所有照片文件名是有效的。在这里，不能包含任何特殊字符或空格。</source>
        <translation>Note: if you have problems burning the CD, try again with another write method or a lower write speed. If you chose &quot;Store the original photo files on the CD&quot;, make sure the names of all imported photo files are valid: they must not hold special characters or spaces.</translation>
    </message>
</context>
<context>
    <name>vistrola::TColorBox</name>
    <message>
        <source>自定义...</source>
        <translation>Custom…</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>vistrola::TCropForm</name>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>左边(&amp;L)</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>顶部(&amp;T)</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>右边</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>底部(&amp;B)</source>
        <translation>&amp;Bottom</translation>
    </message>
</context>
<context>
    <name>vistrola::TFontColorDialog</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>颜色(&amp;C):</source>
        <translation>&amp;Colour:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vistrola::TFormatConversionForm</name>
    <message>
        <source>格式转换</source>
        <translation>Format conversion</translation>
    </message>
    <message>
        <source>黑白(&amp;B)</source>
        <translation>&amp;Black and white</translation>
    </message>
    <message>
        <source>16 灰度(&amp;S)</source>
        <translation>16 grey &amp;shades</translation>
    </message>
    <message>
        <source>256 灰度(&amp;H)</source>
        <translation>256 grey s&amp;hades</translation>
    </message>
    <message>
        <source>16 色(&amp;C)</source>
        <translation>16 &amp;colours</translation>
    </message>
    <message>
        <source>256 色(&amp;O)</source>
        <translation>256 c&amp;olours</translation>
    </message>
    <message>
        <source>真彩色(&amp;T)</source>
        <translation>&amp;True colour</translation>
    </message>
    <message>
        <source>Floyd Steinberg 抖动(D)</source>
        <translation>Floyd-Steinberg &amp;dithering</translation>
    </message>
    <message>
        <source>质量(&amp;Q):</source>
        <translation>&amp;Quality:</translation>
    </message>
</context>
<context>
    <name>vistrola::TLanguageMenu</name>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>新的语言将在下次启动本程序时生效。</source>
        <translation>The new language takes effect the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>vistrola::TMusicPage</name>
    <message>
        <source>添加音乐...</source>
        <translation>Add music…</translation>
    </message>
    <message>
        <source>删除音乐</source>
        <translation>Remove music</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>添加音乐</source>
        <translation>Add music</translation>
    </message>
    <message>
        <source>你确认想要清创造所有下列音乐文件吗？</source>
        <translation>Do you really want to remove all the music files below?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>你还没有选择想要播放的音乐文件。</source>
        <translation>You have not chosen a music file to play.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>播放中 %1</source>
        <translation>Playing %1</translation>
    </message>
</context>
<context>
    <name>vistrola::TOperationPage</name>
    <message>
        <source>刻录当前方案到一个视频 CD。</source>
        <translation>Burn the current project to a Video CD.</translation>
    </message>
    <message>
        <source>转换当前方案到一个新的视频 CD 映像文件稍后进行刻录。</source>
        <translation>Convert the current project into a new Video CD image file to burn later.</translation>
    </message>
    <message>
        <source>转换所有照片为 MPEG 文件到下列文件夹:</source>
        <translation>Convert all photos into MPEG files in this folder:</translation>
    </message>
    <message>
        <source>刻录一个现有的视频 CD 图像文件到 CD。</source>
        <translation>Burn an existing Video CD image file to a CD.</translation>
    </message>
    <message>
        <source>转换当前方案为一个高清 MP4 视频文件:</source>
        <translation>Convert the current project into an HD MP4 video file:</translation>
    </message>
    <message>
        <source>注意: Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。如果你想刻录照版 VCD，你需要先将当前方案转换到一个 CUE/BIN VCD 映像，然后使用 Nero 5.5+ 刻录这个映像到最终 CD。</source>
        <translation>Note: Vistrola Professional found no CD writer on your system. To burn a photo VCD, first convert the current project into a CUE/BIN VCD image, then burn that image to a CD with Nero 5.5+.</translation>
    </message>
    <message>
        <source>1. 操作类型:</source>
        <translation>1. Operation:</translation>
    </message>
</context>
<context>
    <name>vistrola::TOptionsPage</name>
    <message>
        <source>&gt;&gt;&gt;仅为当前相册的选项:</source>
        <translation>&gt;&gt;&gt; Options of the current album only:</translation>
    </message>
    <message>
        <source>自动循环播放该相册，直到手动停止。</source>
        <translation>Play this album in a loop until stopped.</translation>
    </message>
    <message>
        <source>拉伸照片到全屏幕。</source>
        <translation>Stretch the photos to the full screen.</translation>
    </message>
    <message>
        <source>应用到所有照片</source>
        <translation>Apply to all photos</translation>
    </message>
    <message>
        <source>自动同步当前相册的音频和视频:</source>
        <translation>Synchronise the audio and video of the current album:</translation>
    </message>
    <message>
        <source>不包含转换时间。</source>
        <translation>Transition time not included.</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>视频长度:</source>
        <translation>Video length:</translation>
    </message>
    <message>
        <source>音频长度:</source>
        <translation>Audio length:</translation>
    </message>
    <message>
        <source>照片文字:</source>
        <translation>Photo text:</translation>
    </message>
    <message>
        <source>文字:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>照片日期</source>
        <translation>Photo date</translation>
    </message>
    <message>
        <source>带扩展名的照片文件名</source>
        <translation>Photo file name with extension</translation>
    </message>
    <message>
        <source>不带扩展名的照片文件名</source>
        <translation>Photo file name without extension</translation>
    </message>
    <message>
        <source>在数码照片文件中包含照片注释。</source>
        <translation>Photo comments stored in the photo file.</translation>
    </message>
    <message>
        <source>文字字体:</source>
        <translation>Text font:</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>设置字体和颜色...</source>
        <translation>Set font and colour…</translation>
    </message>
    <message>
        <source>文字位置:</source>
        <translation>Text position:</translation>
    </message>
    <message>
        <source>成功应用当前字幕到所有照片中。</source>
        <translation>The current caption has been applied to all photos.</translation>
    </message>
</context>
<context>
    <name>vistrola::TOutputPage</name>
    <message>
        <source>带转换效果和背景音乐的 VCD。</source>
        <translation>VCD with transitions and background music.</translation>
    </message>
    <message>
        <source>带转换效果和背景音乐的 SVCD。</source>
        <translation>SVCD with transitions and background music.</translation>
    </message>
    <message>
        <source>高质量 VCD (无转换效果和背景音乐，快速)。</source>
        <translation>High-quality VCD (no transitions or background music, fast).</translation>
    </message>
    <message>
        <source>高质量 SVCD (无转换效果和背景音频，快速)。</source>
        <translation>High-quality SVCD (no transitions or background audio, fast).</translation>
    </message>
    <message>
        <source>高级选项...</source>
        <translation>Advanced options…</translation>
    </message>
    <message>
        <source>TV 标准:</source>
        <translation>TV standard:</translation>
    </message>
    <message>
        <source>PAL 格式通常在欧洲较为常用， NTSC 格式通常在美国较为常用。要查阅你的国家支持的标准，请单击这里在线查阅全球视频标准列表。</source>
        <translation>PAL is common in Europe, NTSC in the United States. To find the standard of your country, click here to see the list of video standards around the world online.</translation>
    </message>
    <message>
        <source>提示: 如果你想获取高质量的输出，SVCD 是较佳选择。但是 SVCD 刻录进程可能需要较长时间，并且不被所有 VCD 播放设备支持。</source>
        <translation>Tip: SVCD is the better choice for high-quality output, but making an SVCD can take longer, and not every VCD player plays it.</translation>
    </message>
    <message>
        <source>3. 输出选项</source>
        <translation>3. Output options</translation>
    </message>
</context>
<context>
    <name>vistrola::TPhotoPage</name>
    <message>
        <source>添加照片...</source>
        <translation>Add photos…</translation>
    </message>
    <message>
        <source>删除照片</source>
        <translation>Remove photos</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>编辑照片</source>
        <translation>Edit photo</translation>
    </message>
    <message>
        <source>移动到...</source>
        <translation>Move to…</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>不显示缩略图。</source>
        <translation>Do not show thumbnails.</translation>
    </message>
    <message>
        <source>不显示转换效果。</source>
        <translation>Do not show transitions.</translation>
    </message>
    <message>
        <source>添加照片</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>你确认想要清创造所有下列照片吗？</source>
        <translation>Do you really want to remove all the photos below?</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>请先选择你想要编辑的照片。</source>
        <translation>Please select the photo you want to edit first.</translation>
    </message>
    <message>
        <source>请选选择你想要移动到其它相册的照片</source>
        <translation>Please select the photos you want to move to another album</translation>
    </message>
</context>
<context>
    <name>vistrola::TPhotoPanel</name>
    <message>
        <source>仅选定照片的选项(&amp;O):</source>
        <translation>&amp;Options of the selected photos only:</translation>
    </message>
    <message>
        <source>照片文字示例</source>
        <translation>Photo text sample</translation>
    </message>
    <message>
        <source>设置字体和颜色...</source>
        <translation>Set font and colour…</translation>
    </message>
    <message>
        <source>转换效果:</source>
        <translation>Transition:</translation>
    </message>
    <message>
        <source>转换速度:</source>
        <translation>Transition speed:</translation>
    </message>
    <message>
        <source>照片延时:</source>
        <translation>Photo delay:</translation>
    </message>
    <message>
        <source>平铺数量:</source>
        <translation>Tile count:</translation>
    </message>
    <message>
        <source>照片文字:</source>
        <translation>Photo text:</translation>
    </message>
    <message>
        <source>位置:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>vistrola::TPrintOptionForm</name>
    <message>
        <source>打印选项</source>
        <translation>Print options</translation>
    </message>
    <message>
        <source>整页 (保持纵宽比)(&amp;P)</source>
        <translation>Full &amp;page (keep aspect ratio)</translation>
    </message>
    <message>
        <source>原始大小 (根据图像分辨率)(&amp;O)</source>
        <translation>&amp;Original size (by the picture&apos;s resolution)</translation>
    </message>
    <message>
        <source>拉伸到页面(忽略纵宽比)(&amp;S)</source>
        <translation>&amp;Stretch to the page (ignore aspect ratio)</translation>
    </message>
    <message>
        <source>指定宽度 (保持纵宽比)(&amp;W)</source>
        <translation>Given &amp;width (keep aspect ratio)</translation>
    </message>
    <message>
        <source>指定高度 (保持纵宽比)(&amp;H)</source>
        <translation>Given &amp;height (keep aspect ratio)</translation>
    </message>
    <message>
        <source>指定宽度和高度 (忽略纵宽比)(&amp;A)</source>
        <translation>Given width &amp;and height (ignore aspect ratio)</translation>
    </message>
    <message>
        <source>宽度 (英寸)</source>
        <translation>Width (inches)</translation>
    </message>
    <message>
        <source>高度 (英寸)</source>
        <translation>Height (inches)</translation>
    </message>
</context>
<context>
    <name>vistrola::TProgressPage</name>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>当前:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>合计:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>共用时间:</source>
        <translation>Elapsed time:</translation>
    </message>
    <message>
        <source>剩余时间:</source>
        <translation>Remaining time:</translation>
    </message>
    <message>
        <source>4. 刻录 CD</source>
        <translation>4. Burn CD</translation>
    </message>
</context>
<context>
    <name>vistrola::TResizeForm</name>
    <message>
        <source>调整大小</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>宽度(&amp;W)</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>高度(&amp;H)</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>替换(&amp;I)</source>
        <translation>&amp;Interpolate</translation>
    </message>
    <message>
        <source>过滤(&amp;F)</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>铃声</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>目标格式(&amp;D)</source>
        <translation>&amp;Destination format</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>灰度 16</source>
        <translation>16 greys</translation>
    </message>
    <message>
        <source>灰度 256</source>
        <translation>256 greys</translation>
    </message>
    <message>
        <source>16 色</source>
        <translation>16 colours</translation>
    </message>
    <message>
        <source>256 色</source>
        <translation>256 colours</translation>
    </message>
    <message>
        <source>真彩色</source>
        <translation>True colour</translation>
    </message>
</context>
<context>
    <name>vistrola::TTransitionPage</name>
    <message>
        <source>&gt;&gt;&gt;当前相册中所有照片的默认转换效果:</source>
        <translation>&gt;&gt;&gt; Default transition of all photos in the current album:</translation>
    </message>
    <message>
        <source>转换选项(&amp;T):</source>
        <translation>&amp;Transition options:</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>应用到所有照片</source>
        <translation>Apply to all photos</translation>
    </message>
    <message>
        <source>转换速度:</source>
        <translation>Transition speed:</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>照片延时:</source>
        <translation>Photo delay:</translation>
    </message>
    <message>
        <source>平铺数量:</source>
        <translation>Tile count:</translation>
    </message>
    <message>
        <source>成功应用当前转换风格到所有照片中。</source>
        <translation>The current transition style has been applied to all photos.</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vistrola 专业版把您的数码照片制作成可以在家用影碟机上播放的视频 CD（VCD）和超级视频 CD（SVCD）。

把照片整理成相册，为每个相册配上背景音乐，为每张照片选择转换效果、显示时间和照片文字，设计光盘菜单，在屏幕上预览，然后刻录光盘、生成 CUE/BIN 光盘映像文件或把相册导出为 MPEG 文件。

本程序按“原样”提供，不附带任何明示或暗示的保证。刻录前请先预览并检查光盘映像。</source>
        <translation>Vistrola Professional turns your digital photos into Video CDs (VCD) and Super Video CDs (SVCD) that play on home DVD players.

Arrange the photos in albums, give each album background music, choose each photo&apos;s transition, display time and text, design the disc menu, preview it on the screen, then burn the disc, make a CUE/BIN disc image file or export the albums as MPEG files.

This program is provided &quot;as is&quot;, without warranty of any kind, express or implied. Preview and check the disc image before burning.</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmAdvancedOptions</name>
    <message>
        <source>高级选项</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source> 图像数据量化因素:</source>
        <translation> Quantisation factor of the picture data:</translation>
    </message>
    <message>
        <source>高质量</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>低质量</source>
        <translation>Low quality</translation>
    </message>
    <message>
        <source>最大量化减少:</source>
        <translation>Maximum quantisation reduction:</translation>
    </message>
    <message>
        <source>1--高质量</source>
        <translation>1 - high quality</translation>
    </message>
    <message>
        <source>4--高速度</source>
        <translation>4 - high speed</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>帧接帧</source>
        <translation>Frame by frame</translation>
    </message>
    <message>
        <source>对象接对象</source>
        <translation>Field by field</translation>
    </message>
    <message>
        <source>使用图像减少嗓音。</source>
        <translation>Reduce noise in the pictures.</translation>
    </message>
    <message>
        <source>4x4 二次采样备选动作减少因素分析:</source>
        <translation>4x4 subsampled motion search reduction factor:</translation>
    </message>
    <message>
        <source>2x2 二次采样备选动作减少因素分析:</source>
        <translation>2x2 subsampled motion search reduction factor:</translation>
    </message>
    <message>
        <source>MPEG-2 隔行扫描模式:</source>
        <translation>MPEG-2 interlacing mode:</translation>
    </message>
    <message>
        <source>提示: 低压缩标准，低量化和减少嗓音生成的电影质量较高，但 VCD 制作速度较慢，且输出的文件较大。</source>
        <translation>Tip: a low compression standard, low quantisation and noise reduction give a better film, but the VCD is made more slowly and its files are larger.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmDiscMenu</name>
    <message>
        <source>光盘菜单设计器</source>
        <translation>Disc menu designer</translation>
    </message>
    <message>
        <source>&lt;&lt; 上一步</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>下一步 &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>菜单选项(&amp;M):</source>
        <translation>&amp;Menu options:</translation>
    </message>
    <message>
        <source>帧数:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>背景颜色:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>文字颜色:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>框颜色:</source>
        <translation>Frame colour:</translation>
    </message>
    <message>
        <source>提示: 如果你想使用背景颜色，背景图像对象必须是空的。</source>
        <translation>Tip: to use the background colour, leave the background picture empty.</translation>
    </message>
    <message>
        <source>浏览文件...</source>
        <translation>Browse files…</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>背景图像:</source>
        <translation>Background picture:</translation>
    </message>
    <message>
        <source>不创建光盘菜单以及接连播放相册。</source>
        <translation>No disc menu; play the albums one after another.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sorry, the background image file you specify does not exists.</source>
        <translation>Sorry, the background image file you specify does not exists.</translation>
    </message>
    <message>
        <source>背景图像</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>所有图像文件 |*.bmp;*.gif;*.jpg</source>
        <translation>All picture files |*.bmp;*.gif;*.jpg</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmMoveTo</name>
    <message>
        <source>移动到</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>选择目标相册(&amp;C):</source>
        <translation>&amp;Choose the target album:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProMain</name>
    <message>
        <source>照片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>背景音乐</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>转换效果</source>
        <translation>Transitions</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>抱歉，你选择的相册不存在。</source>
        <translation>Sorry, the album you chose does not exist.</translation>
    </message>
    <message>
        <source>大小: %1/%2 MB</source>
        <translation>Size: %1/%2 MB</translation>
    </message>
    <message>
        <source>照片: %1/%2   歌曲:%3/%4</source>
        <translation>Photos: %1/%2   Songs: %3/%4</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>请输入新相册的名字:</source>
        <translation>Enter the name of the new album:</translation>
    </message>
    <message>
        <source>抱歉，你指定的相册名已经存在。</source>
        <translation>Sorry, an album of that name already exists.</translation>
    </message>
    <message>
        <source>抱歉，你不能删除最后一个相册。</source>
        <translation>Sorry, you cannot delete the last album.</translation>
    </message>
    <message>
        <source>新建方案</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>打开方案</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>保存方案</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>菜单设计</source>
        <translation>Menu Design</translation>
    </message>
    <message>
        <source>刻录 CD</source>
        <translation>Burn CD</translation>
    </message>
    <message>
        <source>添加相册</source>
        <translation>Add Album</translation>
    </message>
    <message>
        <source>重命名相册</source>
        <translation>Rename Album</translation>
    </message>
    <message>
        <source>删除相册</source>
        <translation>Delete Album</translation>
    </message>
    <message>
        <source>重排相册</source>
        <translation>Rearrange Albums</translation>
    </message>
    <message>
        <source>相册照片</source>
        <translation>Album Photos</translation>
    </message>
    <message>
        <source>相册音乐</source>
        <translation>Album Music</translation>
    </message>
    <message>
        <source>相册转换效果</source>
        <translation>Album Transitions</translation>
    </message>
    <message>
        <source>相册选项</source>
        <translation>Album Options</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;D)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>当前方案已经修改。是否保存修改？</source>
        <translation>The current project has been changed. Save the changes?</translation>
    </message>
    <message>
        <source>你确认想要清除所有当前工程的数据吗？</source>
        <translation>Do you really want to clear all data of the current project?</translation>
    </message>
    <message>
        <source>无法完整载入方案文件“%1”，方案不完整。已读入的部分作为未命名方案显示，保存时请另选文件名。

%2</source>
        <translation>The project file &quot;%1&quot; cannot be loaded completely; the project is incomplete. The part that was read is shown as an untitled project; choose another file name when you save it.

%2</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>“%1”功能在此版本中尚未提供。</source>
        <translation>&quot;%1&quot; is not available in this version.</translation>
    </message>
    <message>
        <source>在预览视频前</source>
        <translation>Before previewing the video, every album needs at least one photo.</translation>
    </message>
    <message>
        <source>在刻录视频 CD 前</source>
        <translation>Before burning a Video CD, every album needs at least one photo.</translation>
    </message>
    <message>
        <source>找不到帮助文件 %1。</source>
        <translation>The help file %1 cannot be found.</translation>
    </message>
    <message>
        <source>无法打开帮助文件 %1：没有找到可以打开它的网页浏览器。</source>
        <translation>The help file %1 cannot be opened: no web browser was found to open it.</translation>
    </message>
    <message>
        <source>无法打开主页 %1：没有找到可以打开它的网页浏览器。</source>
        <translation>The home page %1 cannot be opened: no web browser was found to open it.</translation>
    </message>
    <message>
        <source>你确实要删除相册%1?</source>
        <translation>Do you really want to delete the album %1?</translation>
    </message>
    <message>
        <source>抱歉，你还没有添加照片到相册 [%1]。%2每个相册应该至少有一张照片。</source>
        <translation>Sorry, you have not added any photos to the album [%1] yet. %2</translation>
    </message>
    <message>
        <source>相册 %1</source>
        <translation>Album %1</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProMake</name>
    <message>
        <source>正在刻录视频 CD</source>
        <translation>Burning the Video CD</translation>
    </message>
    <message>
        <source>报告 Bug...</source>
        <translation>Report Bug…</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>显示或隐藏刻录日志</source>
        <translation>Show or hide the burn log</translation>
    </message>
    <message>
        <source>&lt;&lt; 上一步</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>请在你的 CD-RW 驱动器中插入了一张空白 CD。</source>
        <translation>Please insert a blank CD into your CD-RW drive.</translation>
    </message>
    <message>
        <source>在继续之前请为新视频指定一个有效的输出文件名。</source>
        <translation>Please enter a valid output file name for the new video before continuing.</translation>
    </message>
    <message>
        <source>在继续之前请为 MPEG 文件输入一个有效的输出目录。</source>
        <translation>Please enter a valid output folder for the MPEG files before continuing.</translation>
    </message>
    <message>
        <source>指定给 MPEG 文件的目录不存在。</source>
        <translation>The folder given for the MPEG files does not exist.</translation>
    </message>
    <message>
        <source>在继续之前请为 MP4 视频指定一个有效的输出文件名。</source>
        <translation>Please enter a valid output file name for the MP4 video before continuing.</translation>
    </message>
    <message>
        <source>在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。</source>
        <translation>Please choose an existing CUE/BIN Video CD image file before continuing.</translation>
    </message>
    <message>
        <source>保存视频 CD 映像文件</source>
        <translation>Save Video CD Image File</translation>
    </message>
    <message>
        <source>CUE/BIN 文件 (*.bin)|*.bin</source>
        <translation>CUE/BIN files (*.bin)|*.bin</translation>
    </message>
    <message>
        <source>选择 MPEG 文件的输出文件夹</source>
        <translation>Choose the Output Folder of the MPEG Files</translation>
    </message>
    <message>
        <source>保存 MP4 视频文件</source>
        <translation>Save MP4 Video File</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)|*.mp4</source>
        <translation>MP4 video (*.mp4)|*.mp4</translation>
    </message>
    <message>
        <source>打开视频 CD 映像文件</source>
        <translation>Open Video CD Image File</translation>
    </message>
    <message>
        <source>CUE/BIN 文件 (*.cue)|*.cue</source>
        <translation>CUE/BIN files (*.cue)|*.cue</translation>
    </message>
    <message>
        <source>请把应用程序日志保存为一个文本文件。本程序没有设置技术支持的电子邮件地址（设置项 SupportMailAddress），请把这个文件附在你的问题报告中。</source>
        <translation>Please save the application log as a text file. No support e-mail address is set up (setting SupportMailAddress); attach this file to your problem report.</translation>
    </message>
    <message>
        <source>请把应用程序日志保存为一个文本文件，然后把它作为附件用电子邮件发送到 %1。</source>
        <translation>Please save the application log as a text file, then send it as an e-mail attachment to %1.</translation>
    </message>
    <message>
        <source>保存应用程序日志到一个文本文件。</source>
        <translation>Save the application log to a text file.</translation>
    </message>
    <message>
        <source>日志文件 (*.txt)|*.txt</source>
        <translation>Log files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>无法保存日志文件 “%1”。</source>
        <translation>The log file &quot;%1&quot; cannot be saved.</translation>
    </message>
    <message>
        <source>请附上日志文件 %1。</source>
        <translation>Please attach the log file %1.</translation>
    </message>
    <message>
        <source>%1 Bug 报告</source>
        <translation>%1 bug report</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProPhotoEditor</name>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>必须指定包含文件格式的扩展名。</source>
        <translation>The file name must have an extension that names the file format.</translation>
    </message>
    <message>
        <source>图像未保存，保存吗？</source>
        <translation>The picture is not saved. Save it?</translation>
    </message>
    <message>
        <source>请先选择鼠标模式“选择”，再在图像上拖出要保留的区域。</source>
        <translation>First choose the mouse mode &quot;Select&quot;, then drag the area to keep on the picture.</translation>
    </message>
    <message>
        <source>复制选区到剪贴板吗？</source>
        <translation>Copy the selection to the clipboard?</translation>
    </message>
    <message>
        <source>“%1”不是有效的整数。</source>
        <translation>&quot;%1&quot; is not a valid whole number.</translation>
    </message>
    <message>
        <source>“%1”不是有效的数值。</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>照片编辑器</source>
        <translation>Photo Editor</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>细节</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>打印(&amp;O)...</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;D)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴新图像(&amp;P)</source>
        <translation>&amp;Paste as New Picture</translation>
    </message>
    <message>
        <source>复制选区(&amp;O)</source>
        <translation>C&amp;opy Selection</translation>
    </message>
    <message>
        <source>粘贴到选区(&amp;I)</source>
        <translation>Paste &amp;into Selection</translation>
    </message>
    <message>
        <source>裁剪选区(&amp;R)</source>
        <translation>C&amp;rop to Selection</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>反混淆(&amp;I)</source>
        <translation>Ant&amp;ialiasing</translation>
    </message>
    <message>
        <source>居中(&amp;C)</source>
        <translation>&amp;Centre</translation>
    </message>
    <message>
        <source>鼠标模式(&amp;M)</source>
        <translation>&amp;Mouse Mode</translation>
    </message>
    <message>
        <source>拖放(&amp;D)</source>
        <translation>&amp;Drag</translation>
    </message>
    <message>
        <source>快速选择(&amp;Q)</source>
        <translation>&amp;Quick Select</translation>
    </message>
    <message>
        <source>选择(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>整个页面(&amp;F)</source>
        <translation>&amp;Full Page</translation>
    </message>
    <message>
        <source>适合宽度(&amp;W)</source>
        <translation>Fit &amp;Width</translation>
    </message>
    <message>
        <source>适合高度(&amp;H)</source>
        <translation>Fit &amp;Height</translation>
    </message>
    <message>
        <source>适合页面(&amp;P)</source>
        <translation>Fit &amp;Page</translation>
    </message>
    <message>
        <source>动画(&amp;N)</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <source>图像(&amp;I)</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>旋转(&amp;R)</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>&amp;90  度</source>
        <translation>&amp;90 Degrees</translation>
    </message>
    <message>
        <source>&amp;180 度</source>
        <translation>&amp;180 Degrees</translation>
    </message>
    <message>
        <source>270 度</source>
        <translation>270 Degrees</translation>
    </message>
    <message>
        <source>任意(&amp;A)</source>
        <translation>&amp;Any Angle…</translation>
    </message>
    <message>
        <source>翻转(&amp;F)</source>
        <translation>&amp;Flip</translation>
    </message>
    <message>
        <source>水平(&amp;H)</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>垂直(&amp;V)</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>反相(&amp;N)</source>
        <translation>I&amp;nvert</translation>
    </message>
    <message>
        <source>裁剪(&amp;C)...</source>
        <translation>&amp;Crop…</translation>
    </message>
    <message>
        <source>锐化(&amp;S)</source>
        <translation>&amp;Sharpen</translation>
    </message>
    <message>
        <source>平滑(&amp;N)</source>
        <translation>Smoo&amp;th</translation>
    </message>
    <message>
        <source>亮度(&amp;B)</source>
        <translation>&amp;Brightness</translation>
    </message>
    <message>
        <source>增加(&amp;I)</source>
        <translation>&amp;Increase</translation>
    </message>
    <message>
        <source>减少(&amp;D)</source>
        <translation>&amp;Decrease</translation>
    </message>
    <message>
        <source>对照度(&amp;C)</source>
        <translation>&amp;Contrast</translation>
    </message>
    <message>
        <source>边缘侦测(&amp;D)</source>
        <translation>E&amp;dge Detection</translation>
    </message>
    <message>
        <source>浮雕(&amp;E)</source>
        <translation>&amp;Emboss</translation>
    </message>
    <message>
        <source>伽玛度(&amp;G)...</source>
        <translation>&amp;Gamma…</translation>
    </message>
    <message>
        <source>转换到灰度(&amp;Y)</source>
        <translation>Convert to Gre&amp;y</translation>
    </message>
    <message>
        <source>格式转换(&amp;O)...</source>
        <translation>F&amp;ormat Conversion…</translation>
    </message>
    <message>
        <source>调整大小(&amp;Z)...</source>
        <translation>Resi&amp;ze…</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>拖放</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>Copy selection</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>适合页面</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <source>左转 90 度</source>
        <translation>Rotate left 90 degrees</translation>
    </message>
    <message>
        <source>右转 90 度</source>
        <translation>Rotate right 90 degrees</translation>
    </message>
    <message>
        <source>缩放(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>伽玛值 (0.1 - 7.0)</source>
        <translation>Gamma value (0.1 - 7.0)</translation>
    </message>
    <message>
        <source>推荐使用格式转换操作转换到 16 或 256 色
调整大小操作将不执行颜色优化。</source>
        <translation>Converting to 16 or 256 colours is best done with Format Conversion;
Resize does not optimise the colours.</translation>
    </message>
    <message>
        <source>无法开始打印。</source>
        <translation>Printing cannot start.</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>文件包含 %1 图像。
注意动画，所有图像
必须载入到内在中。
载入所有图像到内在吗？</source>
        <translation>The file holds %1 pictures.
For the animation, all pictures
must be loaded into memory.
Load all pictures into memory?</translation>
    </message>
    <message>
        <source>文件 %1 存在。
 覆盖吗？</source>
        <translation>The file %1 exists.
Overwrite it?</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProPreview</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>注意: 视频和音频可能与实际硬盘中播放不同步。</source>
        <translation>Note: video and audio may be less in step here than on the finished disc.</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmRearrage</name>
    <message>
        <source>重排相册</source>
        <translation>Rearrange Albums</translation>
    </message>
    <message>
        <source>相册列表(&amp;A):</source>
        <translation>&amp;Album list:</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

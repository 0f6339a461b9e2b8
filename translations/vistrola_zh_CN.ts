<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Burn</name>
    <message>
        <source>正在刻录视频 CD ....</source>
        <translation>正在刻录视频 CD ....</translation>
    </message>
    <message>
        <source>初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。</source>
        <translation>初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。</translation>
    </message>
    <message>
        <source>刻录 CD 失败。请确认你已经在你的 CD-RW 驱动器中插入了一张空白 CD。你想要重试吗？</source>
        <translation>刻录 CD 失败。请确认你已经在你的 CD-RW 驱动器中插入了一张空白 CD。你想要重试吗？</translation>
    </message>
    <message>
        <source>抱歉。在刻录 CD 时发生错误。请用其它刻录速度和写入方法重新刻录。如果这个问题仍然存在，请单击“报告 bug...”按钮把有并这个问题的日志文件发送给我们。</source>
        <translation>抱歉。在刻录 CD 时发生错误。请用其它刻录速度和写入方法重新刻录。如果这个问题仍然存在，请单击“报告 bug...”按钮把有并这个问题的日志文件发送给我们。</translation>
    </message>
    <message>
        <source>恭喜! 你的照片 VCD 已经顺利创建。</source>
        <translation>恭喜! 你的照片 VCD 已经顺利创建。</translation>
    </message>
    <message>
        <source>不能载入 CUE/bin 映像文件 &apos;%1&apos;.</source>
        <translation>不能载入 CUE/bin 映像文件 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cdrdao was not found on the PATH; install cdrdao</source>
        <translation>在 PATH 中找不到 cdrdao；请安装 cdrdao</translation>
    </message>
    <message>
        <source>vcd-info was not found on the PATH; install vcdimager</source>
        <translation>在 PATH 中找不到 vcd-info；请安装 vcdimager</translation>
    </message>
    <message>
        <source>no CD writer was chosen</source>
        <translation>没有选择 CD 刻录机</translation>
    </message>
    <message>
        <source>there is no disc in the drive %1</source>
        <translation>驱动器 %1 中没有光盘</translation>
    </message>
    <message>
        <source>the disc in the drive %1 is not blank</source>
        <translation>驱动器 %1 中的光盘不是空白盘</translation>
    </message>
    <message>
        <source>the image does not fit on the disc in the drive %1</source>
        <translation>映像文件放不进驱动器 %1 中的光盘</translation>
    </message>
    <message>
        <source>the drive %1 is busy (another program is using it)</source>
        <translation>驱动器 %1 正忙（另一个程序正在使用它）</translation>
    </message>
    <message>
        <source>there is no drive %1</source>
        <translation>没有驱动器 %1</translation>
    </message>
    <message>
        <source>no permission to use the drive %1 (is the user in the cdrom group?)</source>
        <translation>没有使用驱动器 %1 的权限（用户是否在 cdrom 组中？）</translation>
    </message>
    <message>
        <source>cdrdao failed</source>
        <translation>cdrdao 运行失败</translation>
    </message>
    <message>
        <source>cdrdao %1 did not answer within %2 s</source>
        <translation>cdrdao %1 在 %2 秒内没有回应</translation>
    </message>
    <message>
        <source>the listing of the drives was stopped</source>
        <translation>列出驱动器的操作被中止</translation>
    </message>
    <message>
        <source>cdrdao scanbus: %1</source>
        <translation>cdrdao scanbus：%1</translation>
    </message>
    <message>
        <source>only a drive given by its device node can be ejected, not %1</source>
        <translation>只能弹出以设备节点指定的驱动器，不能弹出 %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot eject %1: %2</source>
        <translation>无法弹出 %1：%2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a second FILE; only images in one file can be burnt</source>
        <translation>出现第二个 FILE；只能刻录单个文件中的映像</translation>
    </message>
    <message>
        <source>FILE needs a file name and a type</source>
        <translation>FILE 需要文件名和类型</translation>
    </message>
    <message>
        <source>the file type %1 is not a disc image (BINARY)</source>
        <translation>文件类型 %1 不是光盘映像（BINARY）</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK 出现在 FILE 之前</translation>
    </message>
    <message>
        <source>TRACK needs a number from 1 to 99 and a mode</source>
        <translation>TRACK 需要一个 1 到 99 的编号和一种模式</translation>
    </message>
    <message>
        <source>track mode %1 is not one of a Video CD (MODE2/2352, MODE2/2336)</source>
        <translation>轨道模式 %1 不是视频 CD 的模式（MODE2/2352、MODE2/2336）</translation>
    </message>
    <message>
        <source>%1 outside a track</source>
        <translation>%1 不在轨道之内</translation>
    </message>
    <message>
        <source>INDEX needs a number and a time mm:ss:ff</source>
        <translation>INDEX 需要一个编号和一个时间 mm:ss:ff</translation>
    </message>
    <message>
        <source>%1 needs a time mm:ss:ff</source>
        <translation>%1 需要一个时间 mm:ss:ff</translation>
    </message>
    <message>
        <source>unknown statement %1</source>
        <translation>未知的语句 %1</translation>
    </message>
    <message>
        <source>the cue sheet names no file or no track</source>
        <translation>CUE 文件没有指定文件或轨道</translation>
    </message>
    <message>
        <source>the cue sheet has no track</source>
        <translation>CUE 文件中没有轨道</translation>
    </message>
    <message>
        <source>track %1 has sectors of another size than track 1</source>
        <translation>轨道 %1 的扇区大小与轨道 1 不同</translation>
    </message>
    <message>
        <source>track %1 comes after track %2</source>
        <translation>轨道 %1 排在轨道 %2 之后</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>轨道 %1 没有 INDEX 01</translation>
    </message>
    <message>
        <source>the entries of track %1 do not run forward</source>
        <translation>轨道 %1 的各项位置没有依次向后</translation>
    </message>
    <message>
        <source>the first track does not begin at the start of the image file</source>
        <translation>第一个轨道不是从映像文件的开头开始</translation>
    </message>
    <message>
        <source>the image file is %1 bytes, not a whole number of %2-byte sectors: it is cut short or not a disc image</source>
        <translation>映像文件有 %1 字节，不是 %2 字节扇区的整数倍：文件不完整或者不是光盘映像</translation>
    </message>
    <message>
        <source>the image file holds %1 sectors, but its cue sheet places an entry at sector %2: the file is shorter than the cue sheet says</source>
        <translation>映像文件有 %1 个扇区，但 CUE 文件把一项放在第 %2 扇区：文件比 CUE 文件所说的短</translation>
    </message>
    <message>
        <source>unknown track mode %1</source>
        <translation>未知的轨道模式 %1</translation>
    </message>
    <message>
        <source>DATAFILE outside a track or without a file</source>
        <translation>DATAFILE 不在轨道之内或没有文件</translation>
    </message>
    <message>
        <source>bad offset %1</source>
        <translation>无效的偏移量 %1</translation>
    </message>
    <message>
        <source>bad length %1</source>
        <translation>无效的长度 %1</translation>
    </message>
    <message>
        <source>%1 needs a length inside a track</source>
        <translation>%1 需要在轨道之内并给出长度</translation>
    </message>
    <message>
        <source>%1 (audio) is not data of a Video CD</source>
        <translation>%1（音频）不是视频 CD 的数据</translation>
    </message>
    <message>
        <source>the TOC file holds no track</source>
        <translation>TOC 文件中没有轨道</translation>
    </message>
    <message>
        <source>vcd-info finds no Video CD in the image</source>
        <translation>vcd-info 在映像中找不到视频 CD</translation>
    </message>
    <message>
        <source>vcd-info finds no Video CD in the image: %1</source>
        <translation>vcd-info 在映像中找不到视频 CD：%1</translation>
    </message>
    <message>
        <source>the image is a %1 disc; a VCD 2.0 or SVCD is needed</source>
        <translation>映像是 %1 光盘；需要 VCD 2.0 或 SVCD</translation>
    </message>
    <message>
        <source>vcd-info cannot read the disc: %1</source>
        <translation>vcd-info 无法读取光盘：%1</translation>
    </message>
    <message>
        <source>vcd-info finds no video track on the disc</source>
        <translation>vcd-info 在光盘上找不到视频轨道</translation>
    </message>
    <message>
        <source>the disc&apos;s playback control cannot be read</source>
        <translation>无法读取光盘的播放控制信息</translation>
    </message>
    <message>
        <source>the cue sheet &apos;%1&apos; does not exist</source>
        <translation>CUE 文件 &apos;%1&apos; 不存在</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be a cue sheet</source>
        <translation>&apos;%1&apos; 太大，不可能是 CUE 文件</translation>
    </message>
    <message>
        <source>cannot read the cue sheet &apos;%1&apos;: %2</source>
        <translation>无法读取 CUE 文件 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>the cue sheet &apos;%1&apos; cannot be burnt: %2</source>
        <translation>CUE 文件 &apos;%1&apos; 无法刻录：%2</translation>
    </message>
    <message>
        <source>the image file &apos;%1&apos; named by the cue sheet does not exist</source>
        <translation>CUE 文件指定的映像文件 &apos;%1&apos; 不存在</translation>
    </message>
    <message>
        <source>the image file &apos;%1&apos; cannot be read</source>
        <translation>无法读取映像文件 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot make a folder for the disc layout in %1</source>
        <translation>无法在 %1 中为光盘布局建立文件夹</translation>
    </message>
    <message>
        <source>cannot write the disc layout into %1</source>
        <translation>无法把光盘布局写入 %1</translation>
    </message>
    <message>
        <source>cdrdao does not accept the disc: %1</source>
        <translation>cdrdao 不接受该光盘：%1</translation>
    </message>
    <message>
        <source>cdrdao reads the disc as %1 track(s) of %2 sectors, the cue sheet describes %3 of %4</source>
        <translation>cdrdao 读出光盘有 %1 个轨道、%2 个扇区，CUE 文件描述的是 %3 个轨道、%4 个扇区</translation>
    </message>
    <message>
        <source>the Video CD cannot be checked: %1</source>
        <translation>无法检查视频 CD：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no file (file:PATH)</source>
        <translation>&apos;%1&apos; 没有指定文件（file:路径）</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the disc&apos;s data file %1 does not exist</source>
        <translation>光盘的数据文件 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is the image itself</source>
        <translation>%1 就是映像文件本身</translation>
    </message>
    <message>
        <source>the disc&apos;s data file %1 is shorter than the disc</source>
        <translation>光盘的数据文件 %1 比光盘短</translation>
    </message>
    <message>
        <source>the TOC holds %1 bytes, the disc %2</source>
        <translation>TOC 中有 %1 字节，光盘有 %2 字节</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>写入 %1 失败：%2</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。</source>
        <translation>在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。</translation>
    </message>
    <message>
        <source>Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。 (%1; vistrola-make burn --device file:PATH writes the disc into a file)</source>
        <translation>Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。 (%1; vistrola-make burn --device file:PATH writes the disc into a file)</translation>
    </message>
    <message>
        <source>在继续之前请为新视频指定一个有效的输出文件名。</source>
        <translation>在继续之前请为新视频指定一个有效的输出文件名。</translation>
    </message>
    <message>
        <source>在继续之前请为 MPEG 文件输入一个有效的输出目录。</source>
        <translation>在继续之前请为 MPEG 文件输入一个有效的输出目录。</translation>
    </message>
    <message>
        <source>指定给 MPEG 文件的目录不存在。</source>
        <translation>指定给 MPEG 文件的目录不存在。</translation>
    </message>
    <message>
        <source>初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。 (%1 was not found on the PATH; install %2)</source>
        <translation>初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。 (%1 was not found on the PATH; install %2)</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Writes a VCD or SVCD disc image (IMAGE.cue with its .bin) to a blank CD. The image is checked first (its cue sheet, the disc as cdrdao reads it, the Video CD with vcd-info). With --device file:PATH the disc&apos;s sectors are written into the file PATH instead of a CD.</source>
        <translation>把 VCD 或 SVCD 光盘映像（IMAGE.cue 及其 .bin）刻录到空白 CD。刻录前先检查映像（CUE 文件、cdrdao 读到的光盘、vcd-info 读到的视频 CD）。使用 --device file:PATH 时，光盘的扇区写入文件 PATH 而不是 CD。</translation>
    </message>
    <message>
        <source>The cue sheet of the image (.cue).</source>
        <translation>映像的 CUE 文件 (.cue)。</translation>
    </message>
    <message>
        <source>The CD writer (see vistrola-make devices), or file:PATH (required).</source>
        <translation>CD 刻录机（见 vistrola-make devices），或 file:PATH（必需）。</translation>
    </message>
    <message>
        <source>a test write: the laser stays cold</source>
        <translation>测试刻录：激光不写入</translation>
    </message>
    <message>
        <source>the disc&apos;s sectors into disc.raw instead of a CD</source>
        <translation>把光盘扇区写入 disc.raw 而不是 CD</translation>
    </message>
    <message>
        <source>give the CD writer with --device DEV (vistrola-make devices lists them)</source>
        <translation>请用 --device DEV 指定 CD 刻录机（vistrola-make devices 列出它们）</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>Converts a picture. Reads JPEG, PNG, TIFF, GIF, BMP, ICO, CUR, PCX, PNM, Targa, HEIC/HEIF, AVIF and WebP files (turned upright by their EXIF orientation, colours converted to sRGB); writes PNG, JPEG, BMP, TIFF (LZW) or GIF by OUT&apos;s extension (png, jpg, bmp, tif, gif).</source>
        <translation>转换图片。读取 JPEG、PNG、TIFF、GIF、BMP、ICO、CUR、PCX、PNM、Targa、HEIC/HEIF、AVIF 和 WebP 文件（按 EXIF 方向摆正，颜色转换为 sRGB）；按 OUT 的扩展名（png、jpg、bmp、tif、gif）写出 PNG、JPEG、BMP、TIFF (LZW) 或 GIF。</translation>
    </message>
    <message>
        <source>The picture to read.</source>
        <translation>要读取的图片。</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>要写入的文件。</translation>
    </message>
    <message>
        <source>JPEG quality, 1..100.</source>
        <translation>JPEG 质量，1..100。</translation>
    </message>
    <message>
        <source>--quality must be a number from 1 to 100</source>
        <translation>--quality 必须是 1 到 100 之间的数字</translation>
    </message>
    <message>
        <source>Lists the CD writers (cdrdao scanbus and drive-info) with their write speeds. Give one of them to vistrola-make burn --device or vistrola-make image --burn.</source>
        <translation>列出 CD 刻录机（cdrdao scanbus 和 drive-info）及其写入速度。把其中之一交给 vistrola-make burn --device 或 vistrola-make image --burn。</translation>
    </message>
    <message>
        <source>Print what cdrdao said.</source>
        <translation>显示 cdrdao 的输出。</translation>
    </message>
    <message>
        <source>cdrdao found no drive that writes CDs</source>
        <translation>cdrdao 没有找到能刻录 CD 的驱动器</translation>
    </message>
    <message>
        <source>Applies the photo editor&apos;s operations to a photo, in the order given, and writes the result by OUT&apos;s extension (jpg, png, bmp, tif, gif) as the editor saves it: TIFF compressed by the picture&apos;s format, a JPEG with the photo&apos;s EXIF data. OUT may be IN; it is replaced only when the new file is complete. --list names the operations.</source>
        <translation>按给定顺序对照片执行照片编辑器的操作，并像编辑器保存时那样按 OUT 的扩展名（jpg、png、bmp、tif、gif）写出结果：TIFF 按图片格式压缩，JPEG 保留照片的 EXIF 数据。OUT 可以就是 IN；新文件完整写好后才替换它。--list 列出所有操作。</translation>
    </message>
    <message>
        <source>The photo to edit.</source>
        <translation>要编辑的照片。</translation>
    </message>
    <message>
        <source>An operation NAME[:ARGS]; may be repeated.</source>
        <translation>一个操作 NAME[:ARGS]；可以重复。</translation>
    </message>
    <message>
        <source>The file to write (required).</source>
        <translation>要写入的文件（必需）。</translation>
    </message>
    <message>
        <source>List the operations and their arguments.</source>
        <translation>列出操作及其参数。</translation>
    </message>
    <message>
        <source>Print nothing but errors.</source>
        <translation>只显示错误。</translation>
    </message>
    <message>
        <source>turn a sideways photo upright, lighten its middle tones and make it grey</source>
        <translation>把横躺的照片摆正，提亮中间调并转为灰度</translation>
    </message>
    <message>
        <source>the operations and their arguments</source>
        <translation>操作及其参数</translation>
    </message>
    <message>
        <source>IN expected: the photo to edit</source>
        <translation>需要 IN：要编辑的照片</translation>
    </message>
    <message>
        <source>--out OUT is required</source>
        <translation>必须指定 --out OUT</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>--size must look like 352x288, not &apos;%1&apos;</source>
        <translation>--size 的格式应为 352x288，而不是“%1”</translation>
    </message>
    <message>
        <source>--size sides must be 1..%1, got %2x%3</source>
        <translation>--size 的边长必须在 1..%1 之间，给出的是 %2x%3</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2..%3, not &apos;%4&apos;</source>
        <translation>%1 必须是 %2..%3 之间的整数，而不是“%4”</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cancelled; nothing written</source>
        <translation>已取消；没有写入任何内容</translation>
    </message>
    <message>
        <source>%1 rows, frames of %2 x %3, %4 tile(s) per side -&gt; %5</source>
        <translation>%1 行，画面 %2 x %3，每边 %4 块 -&gt; %5</translation>
    </message>
    <message>
        <source>Transition engine diagnostics: a contact sheet of every transition (one row per entry of the transition list, frames at 0, 25, 50, 75 and 100 %), or with --mask the raw mask of one effect as a binary PGM.</source>
        <translation>转换效果引擎诊断：所有转换效果的一览图（转换效果列表每项一行，画面取 0、25、50、75 和 100 %），或使用 --mask 时以二进制 PGM 输出一个效果的原始遮罩。</translation>
    </message>
    <message>
        <source>PNG sheet, or PGM mask with --mask (required).</source>
        <translation>PNG 一览图，或使用 --mask 时的 PGM 遮罩（必需）。</translation>
    </message>
    <message>
        <source>Frame size of the sheet (default: 176x144, at most 360x360), or of the picture the mask is for (required with --mask).</source>
        <translation>一览图的画面大小（默认：176x144，最大 360x360），或遮罩所对应图片的大小（使用 --mask 时必需）。</translation>
    </message>
    <message>
        <source>Tiles per side, 1..20.</source>
        <translation>每边平铺数量，1..20。</translation>
    </message>
    <message>
        <source>Seed of the random generator (default: the clock).</source>
        <translation>随机数生成器的种子（默认：取自时钟）。</translation>
    </message>
    <message>
        <source>Write the mask of effect INDEX (1..54).</source>
        <translation>写出第 INDEX 个效果（1..54）的遮罩。</translation>
    </message>
    <message>
        <source>Completion 0..100 (required with --mask).</source>
        <translation>完成度 0..100（使用 --mask 时必需）。</translation>
    </message>
    <message>
        <source>every transition at a glance, the random ones repeatable</source>
        <translation>所有转换效果一览，随机效果可重现</translation>
    </message>
    <message>
        <source>--out FILE is required</source>
        <translation>必须指定 --out FILE</translation>
    </message>
    <message>
        <source>--size WxH is required with --mask</source>
        <translation>使用 --mask 时必须指定 --size WxH</translation>
    </message>
    <message>
        <source>--percent P is required with --mask</source>
        <translation>使用 --mask 时必须指定 --percent P</translation>
    </message>
    <message>
        <source>--seed must be a whole number 0..4294967295</source>
        <translation>--seed 必须是 0..4294967295 之间的整数</translation>
    </message>
    <message>
        <source>folder of %1 does not exist</source>
        <translation>%1 所在的文件夹不存在</translation>
    </message>
    <message>
        <source>Writes the composed frame of one photo (fitted or stretched as its album says, with its caption) at the disc format&apos;s frame size. Albums and photos count from 0.</source>
        <translation>以光盘格式的画面大小写出一张照片合成后的画面（按相册设置适应或拉伸，带字幕）。相册和照片从 0 开始编号。</translation>
    </message>
    <message>
        <source>The project file (.vsa).</source>
        <translation>方案文件 (.vsa)。</translation>
    </message>
    <message>
        <source>Album index, from 0 (required).</source>
        <translation>相册编号，从 0 开始（必需）。</translation>
    </message>
    <message>
        <source>Photo index within the album, from 0 (required).</source>
        <translation>照片在相册中的编号，从 0 开始（必需）。</translation>
    </message>
    <message>
        <source>vcd, svcd, vcd-stills or svcd-stills.</source>
        <translation>vcd、svcd、vcd-stills 或 svcd-stills。</translation>
    </message>
    <message>
        <source>The picture to write, by its extension: png, jpg, bmp, tif or gif (required).</source>
        <translation>要写入的图片，格式由扩展名决定：png、jpg、bmp、tif 或 gif（必需）。</translation>
    </message>
    <message>
        <source>the second photo of the first album as a 352 x 288 PAL VCD frame</source>
        <translation>第一个相册的第二张照片，作为 352 x 288 的 PAL VCD 画面</translation>
    </message>
    <message>
        <source>--album, --photo and --out are required</source>
        <translation>必须指定 --album、--photo 和 --out</translation>
    </message>
    <message>
        <source>--album must be a number from 0</source>
        <translation>--album 必须是从 0 开始的数字</translation>
    </message>
    <message>
        <source>--photo must be a number from 0</source>
        <translation>--photo 必须是从 0 开始的数字</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (vcd, svcd, vcd-stills or svcd-stills)</source>
        <translation>未知的格式“%1”（vcd、svcd、vcd-stills 或 svcd-stills）</translation>
    </message>
    <message>
        <source>the project has %1 albums (0..%2)</source>
        <translation>方案有 %1 个相册（0..%2）</translation>
    </message>
    <message>
        <source>photo file not found: %1</source>
        <translation>找不到照片文件：%1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>Writes every frame of one album, exactly as the video encoder receives it, as a YUV4MPEG stream (4:2:0, limited range: BT.601 for disc frames, BT.709 with --size). Albums count from 0; &quot;--out -&quot; writes to standard output.</source>
        <translation>把一个相册的每个画面（与视频编码器收到的完全相同）写成 YUV4MPEG 流（4:2:0，有限范围：光盘画面用 BT.601，使用 --size 时用 BT.709）。相册从 0 开始编号；“--out -”写到标准输出。</translation>
    </message>
    <message>
        <source>The YUV4MPEG file to write, or - for standard output (required).</source>
        <translation>要写入的 YUV4MPEG 文件，或用 - 表示标准输出（必需）。</translation>
    </message>
    <message>
        <source>The frames of the HD video export instead of a disc&apos;s: 2160p, 1080p, 720p or 480p (square pixels, 16:9).</source>
        <translation>使用高清视频导出的画面而不是光盘的：2160p、1080p、720p 或 480p（方形像素，16:9）。</translation>
    </message>
    <message>
        <source>With --size: 25 or 30 frames per second (default 25).</source>
        <translation>与 --size 一起使用：每秒 25 或 30 帧（默认 25）。</translation>
    </message>
    <message>
        <source>the first album&apos;s frames as a 352 x 288 PAL VCD would encode them</source>
        <translation>第一个相册的画面，与 352 x 288 PAL VCD 编码时相同</translation>
    </message>
    <message>
        <source>the same frames fed to another encoder</source>
        <translation>把同样的画面交给另一个编码器</translation>
    </message>
    <message>
        <source>the first album&apos;s frames as vistrola-make video encodes them at 1080p</source>
        <translation>第一个相册的画面，与 vistrola-make video 以 1080p 编码时相同</translation>
    </message>
    <message>
        <source>--album and --out are required</source>
        <translation>必须指定 --album 和 --out</translation>
    </message>
    <message>
        <source>--size must be 2160p, 1080p, 720p or 480p</source>
        <translation>--size 必须是 2160p、1080p、720p 或 480p</translation>
    </message>
    <message>
        <source>--fps must be 25 or 30</source>
        <translation>--fps 必须是 25 或 30</translation>
    </message>
    <message>
        <source>--size makes video frames; --format and --tv are for disc frames</source>
        <translation>--size 生成视频画面；--format 和 --tv 用于光盘画面</translation>
    </message>
    <message>
        <source>--fps goes with --size (a disc&apos;s rate follows --tv)</source>
        <translation>--fps 需与 --size 一起使用（光盘的帧率由 --tv 决定）</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed 取 0 到 4294967295 之间的整数</translation>
    </message>
    <message>
        <source>give a file name or - with --out</source>
        <translation>请用 --out 指定文件名或 -</translation>
    </message>
    <message>
        <source>album %1 has no photos</source>
        <translation>相册 %1 没有照片</translation>
    </message>
    <message>
        <source>this build has no frame renderer</source>
        <translation>此版本没有画面渲染器</translation>
    </message>
    <message>
        <source>%1 photo(s) could not be composed; nothing written</source>
        <translation>%1 张照片无法合成；没有写入任何内容</translation>
    </message>
    <message>
        <source>Makes a VCD or SVCD disc image (FILE.bin and its cue sheet FILE.cue) of a project: the menu pages, every album with its music, and the playback control that links them. With --burn DEV the image is made in the work folder and written to a CD in the same run.</source>
        <translation>为方案制作 VCD 或 SVCD 光盘映像（FILE.bin 及其 CUE 文件 FILE.cue）：菜单页、每个相册及其音乐，以及连接它们的播放控制。使用 --burn DEV 时，映像在工作文件夹中制作，并在同一次运行中刻录到 CD。</translation>
    </message>
    <message>
        <source>The image file (.bin added when there is no extension); the .cue is written beside it. A folder (ending in /, or existing) gets PROJECT-NAME.bin inside it.</source>
        <translation>映像文件（没有扩展名时加上 .bin）；.cue 写在它旁边。如果是文件夹（以 / 结尾或已存在），则在其中写入 方案名.bin。</translation>
    </message>
    <message>
        <source>The CD label (volume name).</source>
        <translation>CD 标签（卷名）。</translation>
    </message>
    <message>
        <source>Store the original photo files on the disc (folder PHOTOS).</source>
        <translation>在光盘中贮存原始照片文件（文件夹 PHOTOS）。</translation>
    </message>
    <message>
        <source>No disc menu: the albums play one after another.</source>
        <translation>不创建光盘菜单：相册接连播放。</translation>
    </message>
    <message>
        <source>Burn the disc on the CD writer DEV (see vistrola-make devices), or into file:PATH.</source>
        <translation>在 CD 刻录机 DEV 上刻录光盘（见 vistrola-make devices），或写入 file:PATH。</translation>
    </message>
    <message>
        <source>a PAL Video CD image trip.bin with its cue sheet trip.cue</source>
        <translation>PAL 视频 CD 映像 trip.bin 及其 CUE 文件 trip.cue</translation>
    </message>
    <message>
        <source>an NTSC Super Video CD image ~/discs/trip.bin holding the photo files too</source>
        <translation>NTSC 超级视频 CD 映像 ~/discs/trip.bin，同时包含照片文件</translation>
    </message>
    <message>
        <source>the disc written to the CD in /dev/sr0 at 8x</source>
        <translation>以 8 倍速把光盘刻录到 /dev/sr0 中的 CD</translation>
    </message>
    <message>
        <source>--out and --burn do not go together: a disc to burn is imaged in the work folder</source>
        <translation>--out 和 --burn 不能同时使用：要刻录的光盘在工作文件夹中制作映像</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist</source>
        <translation>%1 所在的文件夹不存在</translation>
    </message>
    <message>
        <source>system colour %1</source>
        <translation>系统颜色 %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source> (stored turned, EXIF orientation %1)</source>
        <translation>（以旋转方式存储，EXIF 方向 %1）</translation>
    </message>
    <message>
        <source>Prints what a project file holds: the disc menu, every album with its photos (each with its format and upright size), music and estimated video length, and the files it names that are missing or cannot be read.</source>
        <translation>显示方案文件的内容：光盘菜单，每个相册及其照片（各自的格式和摆正后的尺寸）、音乐和估计的视频长度，以及其中不存在或无法读取的文件。</translation>
    </message>
    <message>
        <source>Print JSON instead of text.</source>
        <translation>以 JSON 代替文字输出。</translation>
    </message>
    <message>
        <source>the same as JSON; &quot;missingFiles&quot; lists each missing or unreadable file</source>
        <translation>同上，以 JSON 输出；“missingFiles”列出每个不存在或无法读取的文件</translation>
    </message>
    <message>
        <source>Writes one page of the project&apos;s disc menu: background, album thumbnails with their numbered names, and the page arrows. Pages count from 1.</source>
        <translation>写出方案光盘菜单的一页：背景、带编号名称的相册缩略图和翻页箭头。页从 1 开始编号。</translation>
    </message>
    <message>
        <source>The page, from 1.</source>
        <translation>页码，从 1 开始。</translation>
    </message>
    <message>
        <source>Picture size WIDTHxHEIGHT.</source>
        <translation>图片大小 宽x高。</translation>
    </message>
    <message>
        <source>the first page at the size of a VCD menu still</source>
        <translation>第一页，大小与 VCD 菜单静止画面相同</translation>
    </message>
    <message>
        <source>--page must be a number from 1</source>
        <translation>--page 必须是从 1 开始的数字</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, e.g. 704x576</source>
        <translation>--size 必须是 宽x高，例如 704x576</translation>
    </message>
    <message>
        <source>Converts every album of a project into an MPEG program stream (album_1.mpg, album_2.mpg, ...) in a folder.</source>
        <translation>把方案的每个相册转换为文件夹中的 MPEG 节目流（album_1.mpg、album_2.mpg ...）。</translation>
    </message>
    <message>
        <source>Folder for the MPEG files (must exist).</source>
        <translation>MPEG 文件的文件夹（必须已存在）。</translation>
    </message>
    <message>
        <source>~/videos/album_1.mpg, album_2.mpg, ... as PAL VCD streams</source>
        <translation>~/videos/album_1.mpg、album_2.mpg ...，为 PAL VCD 流</translation>
    </message>
    <message>
        <source>SVCD streams, with the production log in trip.log</source>
        <translation>SVCD 流，制作日志写入 trip.log</translation>
    </message>
    <message>
        <source>Writes the sample project: three albums (spring, summer, autumn) of the sample photos, two with music, with Chinese captions. Project files hold full paths, so it is made for this machine from the sample media installed with the program.</source>
        <translation>写出示例方案：由示例照片组成的三个相册（春、夏、秋），其中两个带音乐，带中文字幕。方案文件保存完整路径，因此它用随程序安装的示例媒体为本机制作。</translation>
    </message>
    <message>
        <source>Project file to write (required).</source>
        <translation>要写入的方案文件（必需）。</translation>
    </message>
    <message>
        <source>Folder of the sample media (default: the installed sample/ folder).</source>
        <translation>示例媒体所在的文件夹（默认：安装的 sample/ 文件夹）。</translation>
    </message>
    <message>
        <source>sample photo missing: %1</source>
        <translation>缺少示例照片：%1</translation>
    </message>
    <message>
        <source>Makes one MP4 video of the project&apos;s albums in order (H.264 High profile, AAC stereo 48 kHz, one chapter per album), with the transitions, captions and music of the discs. Albums count from 0.</source>
        <translation>按顺序把方案的相册制作成一个 MP4 视频（H.264 High profile，AAC 立体声 48 kHz，每个相册一个章节），带有与光盘相同的转换效果、字幕和音乐。相册从 0 开始编号。</translation>
    </message>
    <message>
        <source>The MP4 file to write (required).</source>
        <translation>要写入的 MP4 文件（必需）。</translation>
    </message>
    <message>
        <source>25 or 30 frames per second (default 25).</source>
        <translation>每秒 25 或 30 帧（默认 25）。</translation>
    </message>
    <message>
        <source>Only this album, from 0.</source>
        <translation>只制作这个相册，从 0 开始编号。</translation>
    </message>
    <message>
        <source>the whole project at 1080p, 25 frames per second</source>
        <translation>整个方案，1080p，每秒 25 帧</translation>
    </message>
    <message>
        <source>the second album in 4K at 30 frames per second</source>
        <translation>第二个相册，4K，每秒 30 帧</translation>
    </message>
    <message>
        <source>pal or ntsc.</source>
        <translation>pal 或 ntsc。</translation>
    </message>
    <message>
        <source>cannot tell the output format from &quot;%1&quot; (use .png, .jpg, .bmp, .tif or .gif)</source>
        <translation>无法从“%1”判断输出格式（请使用 .png、.jpg、.bmp、.tif 或 .gif）</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3</source>
        <translation>--%1 取 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>Write speed: a multiple of the CD speed (8 = 1,200 KB/s), or max.</source>
        <translation>写入速度：CD 速度的倍数（8 = 1,200 KB/s），或 max。</translation>
    </message>
    <message>
        <source>Test write only: the laser stays cold, nothing is written.</source>
        <translation>只测试刻录：激光不写入，不写入任何内容。</translation>
    </message>
    <message>
        <source>Eject the disc after a good burn.</source>
        <translation>刻录成功后弹出光盘。</translation>
    </message>
    <message>
        <source>--speed takes a whole number from 1 to 255 or max, not &apos;%1&apos;</source>
        <translation>--speed 取 1 到 255 之间的整数或 max，而不是“%1”</translation>
    </message>
    <message>
        <source>give the CD writer (a device such as /dev/sr0, or file:PATH)</source>
        <translation>请指定 CD 刻录机（如 /dev/sr0 这样的设备，或 file:PATH）</translation>
    </message>
    <message>
        <source>file: needs a file name (file:PATH)</source>
        <translation>file: 需要文件名（file:PATH）</translation>
    </message>
    <message>
        <source>there is no drive %1 (vistrola-make devices lists the CD writers)</source>
        <translation>没有驱动器 %1（vistrola-make devices 列出 CD 刻录机）</translation>
    </message>
    <message>
        <source>Image data quantisation factor, 1 (high quality) .. 31 (default: the encoder&apos;s own).</source>
        <translation>图像数据量化因素，1（高质量）.. 31（默认：编码器自己的值）。</translation>
    </message>
    <message>
        <source>Maximum quantisation reduction, 0 .. 5 (default: 1).</source>
        <translation>最大量化减少，0 .. 5（默认：1）。</translation>
    </message>
    <message>
        <source>Use noise reduction (default: off).</source>
        <translation>使用图像减少噪音（默认：关闭）。</translation>
    </message>
    <message>
        <source>MPEG-2 interlace mode: 0 none, 1 frame by frame, 2 field by field (default: 1 for vcd, 0 otherwise).</source>
        <translation>MPEG-2 隔行扫描模式：0 无，1 帧接帧，2 对象接对象（默认：vcd 为 1，其他为 0）。</translation>
    </message>
    <message>
        <source>4x4 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise).</source>
        <translation>4x4 二次采样运动搜索减少因素，1（质量）.. 4（速度）（默认：svcd 为 4，其他为 1）。</translation>
    </message>
    <message>
        <source>2x2 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise).</source>
        <translation>2x2 二次采样运动搜索减少因素，1（质量）.. 4（速度）（默认：svcd 为 4，其他为 1）。</translation>
    </message>
    <message>
        <source>Write the production log to FILE as the run goes.</source>
        <translation>制作过程中把日志写入 FILE。</translation>
    </message>
    <message>
        <source>Print the log on stderr as it grows.</source>
        <translation>在标准错误输出上随时显示日志。</translation>
    </message>
    <message>
        <source>Keep the work files (video, audio and program streams of every album) after a successful run. They are in $XDG_CACHE_HOME/vistrola/tmp/ (VISTROLA_WORK_DIR overrides it).</source>
        <translation>制作成功后保留工作文件（每个相册的视频、音频和节目流）。它们位于 $XDG_CACHE_HOME/vistrola/tmp/（VISTROLA_WORK_DIR 可覆盖）。</translation>
    </message>
    <message>
        <source>The project file (.vsa). Relative photo and music paths in it are taken from its folder.</source>
        <translation>方案文件 (.vsa)。其中的相对照片和音乐路径以它所在的文件夹为准。</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>无法写入日志 %1：%2</translation>
    </message>
    <message>
        <source>the project has no album</source>
        <translation>方案中没有相册</translation>
    </message>
    <message>
        <source>the run could not start</source>
        <translation>无法开始制作</translation>
    </message>
    <message>
        <source>#%1 %2 at %3 %: mask %4 x %5 -&gt; %6</source>
        <translation>#%1 %2，%3 %：遮罩 %4 x %5 -&gt; %6</translation>
    </message>
    <message>
        <source>rendering %1 transitions</source>
        <translation>正在绘制 %1 种转换效果</translation>
    </message>
    <message>
        <source>album %1</source>
        <translation>相册 %1</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Files:      every photo, music file and background picture can be read</source>
        <translation>文件：      每张照片、每个音乐文件和背景图片都可以读取</translation>
    </message>
    <message>
        <source>Missing or unreadable files: %1</source>
        <translation>缺少或无法读取的文件：%1</translation>
    </message>
    <message>
        <source>  %1 of album %2 (%3): %4 %5</source>
        <translation>  相册 %2（%3）的%1：%4 %5</translation>
    </message>
    <message>
        <source>  %1: %2 %3</source>
        <translation>  %1：%2 %3</translation>
    </message>
    <message>
        <source> (the menu pages use the background colour)</source>
        <translation>（菜单页使用背景颜色）</translation>
    </message>
    <message>
        <source>Project:    %1</source>
        <translation>方案：      %1</translation>
    </message>
    <message>
        <source>Disc menu:  none (albums play in succession), %1 icons per page</source>
        <translation>光盘菜单：  无（相册依次播放），每页 %1 个图标</translation>
    </message>
    <message>
        <source>Disc menu:  yes, %1 icons per page</source>
        <translation>光盘菜单：  有，每页 %1 个图标</translation>
    </message>
    <message>
        <source>  background picture: %1</source>
        <translation>  背景图片：%1</translation>
    </message>
    <message>
        <source>  background music:   %1</source>
        <translation>  背景音乐：%1</translation>
    </message>
    <message>
        <source>  colours: background %1, frame %2, text %3</source>
        <translation>  颜色：背景 %1，边框 %2，文字 %3</translation>
    </message>
    <message>
        <source>Albums:     %1</source>
        <translation>相册：      %1</translation>
    </message>
    <message>
        <source>     photos %1, music files %2, size %3 bytes, music %4</source>
        <translation>     照片 %1 张，音乐文件 %2 个，大小 %3 字节，音乐 %4</translation>
    </message>
    <message>
        <source>     video (estimated) PAL %1 (%2 without transitions), NTSC %3 (%4 without transitions)</source>
        <translation>     视频（估计）PAL %1（不计转换 %2），NTSC %3（不计转换 %4）</translation>
    </message>
    <message>
        <source>     photo %1: %2: %3</source>
        <translation>     照片 %1：%2：%3</translation>
    </message>
    <message>
        <source>抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。</source>
        <translation>抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>--out FILE.mp4 is required</source>
        <translation>必须给出 --out 文件.mp4</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 x %4</source>
        <translation>%1：%2 帧，每帧 %3 x %4</translation>
    </message>
    <message>
        <source>  (not retried: standard input is not a terminal)</source>
        <translation>  （没有重试：标准输入不是终端）</translation>
    </message>
    <message>
        <source>Retry? [y/N] </source>
        <translation>重试？[y/N] </translation>
    </message>
    <message>
        <source>vistrola-make %1: try a test write first (--simulate)</source>
        <translation>vistrola-make %1：请先试写一次（--simulate）</translation>
    </message>
    <message>
        <source>Seed of the random transitions, 0 .. 4294967295: the same N gives the same output in every run (default: from the clock, other transitions each run).</source>
        <translation>随机转换效果的种子，0 .. 4294967295：相同的 N 每次运行都得到相同的输出（默认：取自时钟，每次运行的转换效果不同）。</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>write a VCD or SVCD disc image (CUE/BIN) to a CD</source>
        <translation>把 VCD 或 SVCD 光盘映像 (CUE/BIN) 刻录到 CD</translation>
    </message>
    <message>
        <source>convert a picture to PNG, JPEG, BMP, TIFF or GIF</source>
        <translation>把图片转换为 PNG、JPEG、BMP、TIFF 或 GIF</translation>
    </message>
    <message>
        <source>list the CD writers and their write speeds</source>
        <translation>列出 CD 刻录机及其写入速度</translation>
    </message>
    <message>
        <source>apply the photo editor&apos;s operations to a photo</source>
        <translation>对照片执行照片编辑器的操作</translation>
    </message>
    <message>
        <source>transition contact sheet or one effect&apos;s raw mask</source>
        <translation>转换效果一览图，或一个效果的原始遮罩</translation>
    </message>
    <message>
        <source>write the composed frame of one photo with its caption</source>
        <translation>写出一张照片连同字幕合成后的画面</translation>
    </message>
    <message>
        <source>write an album&apos;s frames, as the video encoder receives them, as YUV4MPEG</source>
        <translation>以 YUV4MPEG 格式写出相册的画面（即视频编码器收到的画面）</translation>
    </message>
    <message>
        <source>make a VCD or SVCD disc image (CUE/BIN) of a project</source>
        <translation>为方案制作 VCD 或 SVCD 光盘映像 (CUE/BIN)</translation>
    </message>
    <message>
        <source>print what a project file holds (albums, photos, music, disc menu)</source>
        <translation>显示方案文件的内容（相册、照片、音乐、光盘菜单）</translation>
    </message>
    <message>
        <source>write one page of the disc menu as a picture</source>
        <translation>把光盘菜单的一页写成图片</translation>
    </message>
    <message>
        <source>convert every album of a project into an MPEG file in a folder</source>
        <translation>把方案的每个相册转换为文件夹中的 MPEG 文件</translation>
    </message>
    <message>
        <source>write the bundled sample project for this machine</source>
        <translation>为本机写出附带的示例方案</translation>
    </message>
    <message>
        <source>make one HD MP4 video of a project&apos;s albums</source>
        <translation>把方案的相册制作成一个高清 MP4 视频</translation>
    </message>
    <message>
        <source>Makes Video CD and Super Video CD slideshows of Vistrola projects (.vsa) without the window.</source>
        <translation>不打开窗口，把 Vistrola 方案 (.vsa) 制作成视频 CD 和超级视频 CD 幻灯片。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> (default: %1)</source>
        <translation>（默认值：%1）</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>usage error</source>
        <translation>用法错误</translation>
    </message>
    <message>
        <source>cancelled (Ctrl-C)</source>
        <translation>已取消 (Ctrl-C)</translation>
    </message>
    <message>
        <source>Exit status: %1.
</source>
        <translation>退出状态：%1。
</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Usage: vistrola-make %1 %2

</source>
        <translation>用法：vistrola-make %1 %2

</translation>
    </message>
    <message>
        <source>
Arguments:
</source>
        <translation>
参数：
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
选项：
</translation>
    </message>
    <message>
        <source>
Examples:
</source>
        <translation>
示例：
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>缺少参数</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>需要 %1</translation>
    </message>
    <message>
        <source> (see &apos;vistrola-make help %1&apos;)</source>
        <translation>（参见“vistrola-make help %1”）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Usage: vistrola-make COMMAND [options] [arguments]</source>
        <translation>用法：vistrola-make 命令 [选项] [参数]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Run &apos;vistrola-make help COMMAND&apos; (or &apos;vistrola-make COMMAND --help&apos;) for a command&apos;s options,
defaults and examples. &apos;vistrola-make --version&apos; prints the version; &apos;vistrola-make help --man&apos;
prints this help for all commands as a manual page.</source>
        <translation>运行“vistrola-make help 命令”（或“vistrola-make 命令 --help”）查看命令的选项、默认值和示例。
“vistrola-make --version”显示版本；“vistrola-make help --man”把所有命令的帮助
输出为手册页。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知的命令“%1”</translation>
    </message>
</context>
<context>
    <name>EditOperationText</name>
    <message>
        <source>%1: %2 (use %3)</source>
        <translation>%1：%2（用法：%3）</translation>
    </message>
    <message>
        <source>unknown operation &quot;%1&quot; (--list names them)</source>
        <translation>未知的操作“%1”（--list 列出全部操作）</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>不带参数</translation>
    </message>
    <message>
        <source>arguments missing</source>
        <translation>缺少参数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of degrees</source>
        <translation>“%1”不是角度数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither horizontal nor vertical</source>
        <translation>“%1”既不是水平也不是垂直</translation>
    </message>
    <message>
        <source>four whole numbers are needed</source>
        <translation>需要四个整数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>%1 is outside -100..100</source>
        <translation>%1 超出 -100..100 的范围</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither up nor down</source>
        <translation>“%1”既不是 up 也不是 down</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>%1 is outside 0.1..7.0</source>
        <translation>%1 超出 0.1..7.0 的范围</translation>
    </message>
    <message>
        <source>a width and a height in pixels are needed</source>
        <translation>需要以像素为单位的宽度和高度</translation>
    </message>
    <message>
        <source>%1 × %2 is outside 1..%3 pixels a side</source>
        <translation>%1 × %2 超出每边 1..%3 像素的范围</translation>
    </message>
    <message>
        <source>unknown filter &quot;%1&quot;</source>
        <translation>未知的滤镜“%1”</translation>
    </message>
    <message>
        <source>a target format needs an interpolating filter</source>
        <translation>指定目标格式时需要插值滤镜</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;</source>
        <translation>未知的格式“%1”</translation>
    </message>
    <message>
        <source>unknown flag &quot;%1&quot;</source>
        <translation>未知的选项“%1”</translation>
    </message>
    <message>
        <source>There is no picture to change.</source>
        <translation>没有可修改的图片。</translation>
    </message>
    <message>
        <source>The turned picture would be %1 × %2 pixels; at most %3 pixels a side and %4 megapixels are allowed.</source>
        <translation>旋转后的图片将为 %1 × %2 像素；每边最多 %3 像素，总计最多 %4 百万像素。</translation>
    </message>
    <message>
        <source>The angle is not a number.</source>
        <translation>角度不是数字。</translation>
    </message>
    <message>
        <source>Not enough memory for the changed picture.</source>
        <translation>内存不足，无法存放修改后的图片。</translation>
    </message>
</context>
<context>
    <name>EditOps</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>The crop rectangle (%1, %2) - (%3, %4) holds nothing of the %5 × %6 picture.</source>
        <translation>裁剪区域 (%1, %2) - (%3, %4) 不包含这张 %5 × %6 图片的任何部分。</translation>
    </message>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>内存不足，无法存放图片。</translation>
    </message>
    <message>
        <source>The new size must be from 1 to %1 pixels a side and at most %2 megapixels (asked: %3 × %4).</source>
        <translation>新尺寸每边须在 1 到 %1 像素之间，总计最多 %2 百万像素（要求：%3 × %4）。</translation>
    </message>
    <message>
        <source>There is no picture to resize.</source>
        <translation>没有可调整大小的图片。</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 × %2 pixels.</source>
        <translation>内存不足，无法存放 %1 × %2 像素的图片。</translation>
    </message>
</context>
<context>
    <name>EditSave</name>
    <message>
        <source>JPEG 位图 (JPG;JPEG;JPE)|*.jpg;*.jpeg;*.jpe|便携式网络图像 (PNG)|*.png|Windows 位图 (BMP;DIB)|*.bmp;*.dib|TIFF 位图 (TIF;TIFF)|*.tif;*.tiff|GIF 图像 (GIF)|*.gif</source>
        <translation>JPEG 位图 (JPG;JPEG;JPE)|*.jpg;*.jpeg;*.jpe|便携式网络图像 (PNG)|*.png|Windows 位图 (BMP;DIB)|*.bmp;*.dib|TIFF 位图 (TIF;TIFF)|*.tif;*.tiff|GIF 图像 (GIF)|*.gif</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>没有可保存的图片。</translation>
    </message>
    <message>
        <source>Pictures cannot be saved as &quot;%1&quot; files (use jpg, png, bmp, tif or gif).</source>
        <translation>图片不能保存为“%1”文件（请使用 jpg、png、bmp、tif 或 gif）。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>无法保存“%1”：文件夹“%2”不存在。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the photo&apos;s EXIF data does not fit into the JPEG file.</source>
        <translation>无法保存“%1”：照片的 EXIF 数据放不进 JPEG 文件。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the file is read-only.</source>
        <translation>无法保存“%1”：文件是只读的。</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>文件大小:</source>
        <translation>文件大小:</translation>
    </message>
    <message>
        <source>文件日期:</source>
        <translation>文件日期:</translation>
    </message>
    <message>
        <source>照片日期:</source>
        <translation>照片日期:</translation>
    </message>
    <message>
        <source>照相机模式:</source>
        <translation>照相机模式:</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>尺寸:</translation>
    </message>
    <message>
        <source>闪光:</source>
        <translation>闪光:</translation>
    </message>
    <message>
        <source>焦距:</source>
        <translation>焦距:</translation>
    </message>
    <message>
        <source>曝光:</source>
        <translation>曝光:</translation>
    </message>
    <message>
        <source>距离:</source>
        <translation>距离:</translation>
    </message>
    <message>
        <source>CCD 宽度:</source>
        <translation>CCD 宽度:</translation>
    </message>
    <message>
        <source>注释:</source>
        <translation>注释:</translation>
    </message>
    <message>
        <source>========EXIF-数据=========</source>
        <translation>========EXIF-数据=========</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>====作者特殊数据====</source>
        <translation>====作者特殊数据====</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 字节</translation>
    </message>
</context>
<context>
    <name>Gif</name>
    <message>
        <source>This is not a GIF file.</source>
        <translation>这不是 GIF 文件。</translation>
    </message>
    <message>
        <source>The GIF file is truncated.</source>
        <translation>GIF 文件不完整。</translation>
    </message>
    <message>
        <source>The GIF picture is too large (%1 × %2 pixels).</source>
        <translation>GIF 图片太大（%1 × %2 像素）。</translation>
    </message>
    <message>
        <source>The GIF file holds no picture.</source>
        <translation>GIF 文件中没有图片。</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>GIF pictures are at most 65535 × 65535 pixels.</source>
        <translation>GIF 图片最大为 65535 × 65535 像素。</translation>
    </message>
</context>
<context>
    <name>Heif</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>This %1 picture cannot be decoded here: %2</source>
        <translation>无法解码这张 %1 图片：%2</translation>
    </message>
</context>
<context>
    <name>ImageIO</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Windows metafiles (%1) are not supported.</source>
        <translation>不支持 Windows 图元文件（%1）。</translation>
    </message>
    <message>
        <source>This file is not a picture in a supported format.</source>
        <translation>此文件不是受支持格式的图片。</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>There is no picture to write.</source>
        <translation>没有可写入的图片。</translation>
    </message>
    <message>
        <source>Pictures cannot be written in this format.</source>
        <translation>图片不能以此格式写入。</translation>
    </message>
    <message>
        <source>Unknown picture file type &quot;%1&quot; (use png, jpg, bmp, tif or gif).</source>
        <translation>未知的图片文件类型“%1”（请使用 png、jpg、bmp、tif 或 gif）。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>The picture has no pixels (%1 × %2).</source>
        <translation>图片没有像素（%1 × %2）。</translation>
    </message>
    <message>
        <source>The picture is too large (%1 × %2 pixels); at most %3 × %3 and %4 megapixels can be opened.</source>
        <translation>图片太大（%1 × %2 像素）；最多只能打开 %3 × %3、%4 百万像素的图片。</translation>
    </message>
    <message>
        <source>The picture file is damaged.</source>
        <translation>图片文件已损坏。</translation>
    </message>
    <message>
        <source>The %1 file is damaged or truncated.</source>
        <translation>%1 文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>All pictures of this file together need more than %1 MB of memory. Open only its first picture.</source>
        <translation>此文件的全部图片共需要超过 %1 MB 内存。请只打开其第一张图片。</translation>
    </message>
    <message>
        <source>There is not enough memory to read all pictures of this file.</source>
        <translation>内存不足，无法读取此文件的全部图片。</translation>
    </message>
    <message>
        <source>Cannot write the BMP file: %1</source>
        <translation>无法写入 BMP 文件：%1</translation>
    </message>
</context>
<context>
    <name>Jpeg</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>The JPEG file is truncated.</source>
        <translation>JPEG 文件不完整。</translation>
    </message>
    <message>
        <source>Cannot write the JPEG file: %1</source>
        <translation>无法写入 JPEG 文件：%1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>zh_CN</source>
        <comment>the code of this catalogue&apos;s language</comment>
        <translation>zh_CN</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>音乐文件 (*.mp3,*.wav)|*.mp3;*.wav</source>
        <translation>音乐文件 (*.mp3,*.wav)|*.mp3;*.wav</translation>
    </message>
    <message>
        <source>照片盘</source>
        <translation>照片盘</translation>
    </message>
    <message>
        <source>正在载入照片....</source>
        <translation>正在载入照片....</translation>
    </message>
    <message>
        <source>正在载入音乐....</source>
        <translation>正在载入音乐....</translation>
    </message>
    <message>
        <source>下列文件无法作为照片读取，没有添加到相册中。</source>
        <translation>下列文件无法作为照片读取，没有添加到相册中。</translation>
    </message>
    <message>
        <source>方案未完整载入（未命名）</source>
        <translation>方案未完整载入（未命名）</translation>
    </message>
    <message>
        <source>%1 文件</source>
        <translation>%1 文件</translation>
    </message>
</context>
<context>
    <name>Pcx</name>
    <message>
        <source>This kind of PCX picture is not supported (%1 bits per pixel, %2 planes).</source>
        <translation>不支持这种 PCX 图片（每像素 %1 位，%2 个平面）。</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>The PCX file is truncated.</source>
        <translation>PCX 文件不完整。</translation>
    </message>
</context>
<context>
    <name>PhotoFilter</name>
    <message>
        <source>TIFF 位图 (TIF;TIFF;FAX)</source>
        <translation>TIFF 位图 (TIF;TIFF;FAX)</translation>
    </message>
    <message>
        <source>JPEG 位图 (JPG;JPEG;JPE)</source>
        <translation>JPEG 位图 (JPG;JPEG;JPE)</translation>
    </message>
    <message>
        <source>PaintBrush (PCX)</source>
        <translation>PaintBrush (PCX)</translation>
    </message>
    <message>
        <source>Windows 位图 (BMP;DIB;RLE)</source>
        <translation>Windows 位图 (BMP;DIB;RLE)</translation>
    </message>
    <message>
        <source>Windows 图标 (ICO)</source>
        <translation>Windows 图标 (ICO)</translation>
    </message>
    <message>
        <source>Windows 光标 (CUR)</source>
        <translation>Windows 光标 (CUR)</translation>
    </message>
    <message>
        <source>便携式网络图像 (PNG)</source>
        <translation>便携式网络图像 (PNG)</translation>
    </message>
    <message>
        <source>Targa 位图 (TGA;TARGA;VDA;ICB;VST;PIX)</source>
        <translation>Targa 位图 (TGA;TARGA;VDA;ICB;VST;PIX)</translation>
    </message>
    <message>
        <source>Portable Pixmap, GreyMap, BitMap (PXM;PPM;PGM;PBM)</source>
        <translation>便携式像素图、灰度图、位图 (PXM;PPM;PGM;PBM)</translation>
    </message>
    <message>
        <source>HEIF 图像 (HEIC;HEIF;HIF)</source>
        <translation>HEIF 图像 (HEIC;HEIF;HIF)</translation>
    </message>
    <message>
        <source>AVIF 图像 (AVIF)</source>
        <translation>AVIF 图像 (AVIF)</translation>
    </message>
    <message>
        <source>WebP 图像 (WEBP)</source>
        <translation>WebP 图像 (WEBP)</translation>
    </message>
    <message>
        <source>所有图像</source>
        <translation>所有图像</translation>
    </message>
</context>
<context>
    <name>Png</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>Cannot write the PNG file: %1</source>
        <translation>无法写入 PNG 文件：%1</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>正在播放 %1</source>
        <translation>正在播放 %1</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>意外错误</translation>
    </message>
</context>
<context>
    <name>Production</name>
    <message>
        <source>预处理 VCD 音乐文件发生错误。</source>
        <translation>预处理 VCD 音乐文件发生错误。</translation>
    </message>
    <message>
        <source>正在为 VCD 准备音频 ....</source>
        <translation>正在为 VCD 准备音频 ....</translation>
    </message>
    <message>
        <source>正在生成当前相册的最终视频 ...</source>
        <translation>正在生成当前相册的最终视频 ...</translation>
    </message>
    <message>
        <source>多线程处理当前相册的视频和音频时发生错误。</source>
        <translation>多线程处理当前相册的视频和音频时发生错误。</translation>
    </message>
    <message>
        <source>多元音频和视频失败。</source>
        <translation>多元音频和视频失败。</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>无法将相册视频复制到输出文件夹。</source>
        <translation>无法将相册视频复制到输出文件夹。</translation>
    </message>
    <message>
        <source>所有的相册已经顺利转换为 MPEG 文件。</source>
        <translation>所有的相册已经顺利转换为 MPEG 文件。</translation>
    </message>
    <message>
        <source>系统尝试往 MPEG 添加帧时发生错误。</source>
        <translation>系统尝试往 MPEG 添加帧时发生错误。</translation>
    </message>
    <message>
        <source>刻录视频 CD 的功能尚不可用。</source>
        <translation>刻录视频 CD 的功能尚不可用。</translation>
    </message>
    <message>
        <source>正在生成磁盘菜单 ...</source>
        <translation>正在生成磁盘菜单 ...</translation>
    </message>
    <message>
        <source>创建磁盘菜单失败。</source>
        <translation>创建磁盘菜单失败。</translation>
    </message>
    <message>
        <source>正在创建 VCD 映像文件 ....</source>
        <translation>正在创建 VCD 映像文件 ....</translation>
    </message>
    <message>
        <source>创建 VCD 映像文件失败: </source>
        <translation>创建 VCD 映像文件失败: </translation>
    </message>
    <message>
        <source>抱歉，创建 CD 映射文件时发生错误: </source>
        <translation>抱歉，创建 CD 映射文件时发生错误: </translation>
    </message>
    <message>
        <source>创建菜单图片时发生错误。</source>
        <translation>创建菜单图片时发生错误。</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>生成磁盘菜单。</source>
        <translation>生成磁盘菜单。</translation>
    </message>
    <message>
        <source>制造相册视频。</source>
        <translation>制造相册视频。</translation>
    </message>
    <message>
        <source>预处理照片。</source>
        <translation>预处理照片。</translation>
    </message>
    <message>
        <source>预处理音频。</source>
        <translation>预处理音频。</translation>
    </message>
    <message>
        <source>准备 CD 音频。</source>
        <translation>准备 CD 音频。</translation>
    </message>
    <message>
        <source>多元视频和音频。</source>
        <translation>多元视频和音频。</translation>
    </message>
    <message>
        <source>创建视频 CD 映像。</source>
        <translation>创建视频 CD 映像。</translation>
    </message>
    <message>
        <source>刻录视频 CD。</source>
        <translation>刻录视频 CD。</translation>
    </message>
    <message>
        <source>开始制作视频 ...</source>
        <translation>开始制作视频 ...</translation>
    </message>
    <message>
        <source>指定给 MPEG 文件的目录不存在。</source>
        <translation>指定给 MPEG 文件的目录不存在。</translation>
    </message>
    <message>
        <source>照片文件不存在或无法读取。</source>
        <translation>照片文件不存在或无法读取。</translation>
    </message>
    <message>
        <source>预处理音乐文件时发生错误。照片 VCD 制作进程必须立即中断。</source>
        <translation>预处理音乐文件时发生错误。照片 VCD 制作进程必须立即中断。</translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>无法创建工作文件夹。</translation>
    </message>
    <message>
        <source>无法写入输出文件夹。</source>
        <translation>无法写入输出文件夹。</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <source>制作 MP4 视频时发生错误。</source>
        <translation>制作 MP4 视频时发生错误。</translation>
    </message>
    <message>
        <source>正在完成 MP4 视频 ...</source>
        <translation>正在完成 MP4 视频 ...</translation>
    </message>
    <message>
        <source>MP4 视频已经顺利生成。</source>
        <translation>MP4 视频已经顺利生成。</translation>
    </message>
    <message>
        <source>正在预处理音乐 &lt;%1&gt;</source>
        <translation>正在预处理音乐 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>制作相册视频 [%1]</source>
        <translation>制作相册视频 [%1]</translation>
    </message>
    <message>
        <source>系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [%1].</source>
        <translation>系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [%1].</translation>
    </message>
    <message>
        <source>正在预处理照片 &lt;%1&gt;</source>
        <translation>正在预处理照片 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>你的数码照片已经顺利转换到一个视频映像文件 &apos;%1&apos;.</source>
        <translation>你的数码照片已经顺利转换到一个视频映像文件 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the project has no album</source>
        <translation>方案中没有相册</translation>
    </message>
    <message>
        <source>抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。</source>
        <translation>抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。</translation>
    </message>
    <message>
        <source>the album&apos;s music files hold no audio (0 seconds) to cover %1 s of video</source>
        <translation>相册的音乐文件中没有音频（0 秒）可用来配合 %1 秒的视频</translation>
    </message>
    <message>
        <source>no frame renderer in this build</source>
        <translation>此版本没有画面生成器</translation>
    </message>
    <message>
        <source>this build has no CD burning stage; the image is %1</source>
        <translation>此版本没有刻录 CD 的步骤；映像文件是 %1</translation>
    </message>
    <message>
        <source>the menu has no page %1 (pages 1..%2)</source>
        <translation>菜单中没有第 %1 页（页码为 1..%2）</translation>
    </message>
    <message>
        <source>this build cannot make disc menus, images or burn discs yet</source>
        <translation>此版本还不能制作光盘菜单、映像文件或刻录光盘</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the project has no album %1</source>
        <translation>方案中没有相册 %1</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>AlbumCount is %1, but the file holds only %2 albums</source>
        <translation>AlbumCount 为 %1，但文件中只有 %2 个相册</translation>
    </message>
    <message>
        <source>The file holds no %1.</source>
        <translation>文件中没有%1。</translation>
    </message>
    <message>
        <source>The project file has no %1 at position %2 inside &quot;%3&quot; (line %4, column %5).</source>
        <translation>方案文件在“%3”内的位置 %2 处缺少%1（第 %4 行，第 %5 列）。</translation>
    </message>
    <message>
        <source>%1 is %2, but the list holds only %3 %4</source>
        <translation>%1 为 %2，但%4中只有 %3 项</translation>
    </message>
    <message>
        <source>photo list</source>
        <translation>照片列表</translation>
    </message>
    <message>
        <source>music list</source>
        <translation>音乐列表</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; holds a character a project file cannot store.</source>
        <translation>路径“%1”含有方案文件无法保存的字符。</translation>
    </message>
    <message>
        <source>The XML writer refused the project&apos;s text.</source>
        <translation>XML 写入器拒绝了方案的文字。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>There is not enough memory to read the project file.</source>
        <translation>内存不足，无法读取方案文件。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>Not enough memory for a %1 × %2 frame.</source>
        <translation>内存不足，无法存放 %1 × %2 的画面。</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>has no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>文件夹 %1 无法写入（%2）</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 无法写入</translation>
    </message>
    <message>
        <source>%1 %2 cannot be created: %3</source>
        <translation>无法创建%1 %2：%3</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 没有指定文件</translation>
    </message>
    <message>
        <source>the image file name %1 holds a double quote, which a cue sheet cannot hold (it names the image in double quotes)</source>
        <translation>映像文件名 %1 含有双引号，CUE 文件无法保存它（CUE 文件用双引号括起映像文件名）</translation>
    </message>
    <message>
        <source>the image file name %1 holds a control character, which a cue sheet cannot hold</source>
        <translation>映像文件名 %1 含有控制字符，CUE 文件无法保存它</translation>
    </message>
    <message>
        <source>the image file %1 would be its own cue sheet (give the .bin file)</source>
        <translation>映像文件 %1 会成为它自己的 CUE 文件（请指定 .bin 文件）</translation>
    </message>
    <message>
        <source>no video file name given</source>
        <translation>没有指定视频文件名</translation>
    </message>
    <message>
        <source>the work folder</source>
        <translation>工作文件夹</translation>
    </message>
    <message>
        <source>%1 file(s) missing or unreadable</source>
        <translation>%1 个文件不存在或无法读取</translation>
    </message>
    <message>
        <source>the run needs at least %1 MB %2, %3 MB are free</source>
        <translation>制作至少需要 %1 MB（%2），可用空间为 %3 MB</translation>
    </message>
    <message>
        <source>for its work files and output on the disk of %1</source>
        <translation>用于 %1 所在磁盘上的工作文件和输出</translation>
    </message>
    <message>
        <source>for its work files in %1</source>
        <translation>用于 %1 中的工作文件</translation>
    </message>
</context>
<context>
    <name>Tga</name>
    <message>
        <source>This kind of Targa picture is not supported (type %1, %2 bits per pixel).</source>
        <translation>不支持这种 Targa 图片（类型 %1，每像素 %2 位）。</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>The Targa file is truncated.</source>
        <translation>Targa 文件不完整。</translation>
    </message>
</context>
<context>
    <name>Tiff</name>
    <message>
        <source>This TIFF file uses a predictor that is not supported (%1).</source>
        <translation>此 TIFF 文件使用了不受支持的预测器（%1）。</translation>
    </message>
    <message>
        <source>This TIFF file uses horizontal differencing with %1-bit samples, which is not supported.</source>
        <translation>此 TIFF 文件对 %1 位采样使用水平差分，不受支持。</translation>
    </message>
    <message>
        <source>The TIFF file describes no usable picture data.</source>
        <translation>TIFF 文件中没有可用的图片数据。</translation>
    </message>
    <message>
        <source>The TIFF picture data are damaged.</source>
        <translation>TIFF 图片数据已损坏。</translation>
    </message>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>This kind of TIFF picture is not supported: %1</source>
        <translation>不支持这种 TIFF 图片：%1</translation>
    </message>
    <message>
        <source>Cannot write the TIFF file: %1</source>
        <translation>无法写入 TIFF 文件：%1</translation>
    </message>
    <message>
        <source>CCITT Group 4 compression is for black-and-white pictures only.</source>
        <translation>CCITT Group 4 压缩只适用于黑白图片。</translation>
    </message>
    <message>
        <source>JPEG compression cannot keep the picture&apos;s transparency.</source>
        <translation>JPEG 压缩无法保留图片的透明度。</translation>
    </message>
    <message>
        <source>A picture of %1 colours cannot be written with %2 bits per pixel.</source>
        <translation>%1 色的图片不能以每像素 %2 位写入。</translation>
    </message>
    <message>
        <source>JPEG compression is for true-colour pictures only.</source>
        <translation>JPEG 压缩只适用于真彩色图片。</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>cannot rename %1: %2</source>
        <translation>无法重命名 %1：%2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>the music is too long for a WAV file</source>
        <translation>音乐太长，WAV 文件放不下</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <translation>写入 %1 失败：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds no audio this program can decode</source>
        <translation>%1 中没有本程序能解码的音频</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>cannot decode %1: %2</source>
        <translation>无法解码 %1：%2</translation>
    </message>
    <message>
        <source>unknown decoding mode %1</source>
        <translation>未知的解码模式 %1</translation>
    </message>
    <message>
        <source>no music file is open</source>
        <translation>没有打开音乐文件</translation>
    </message>
    <message>
        <source>cannot convert %1 to 44100 Hz stereo</source>
        <translation>无法把 %1 转换为 44100 Hz 立体声</translation>
    </message>
    <message>
        <source>%1 holds no audio</source>
        <translation>%1 中没有音频</translation>
    </message>
    <message>
        <source>the MP2 encoder refused its settings</source>
        <translation>MP2 编码器不接受其设置</translation>
    </message>
    <message>
        <source>the MP2 encoder failed (%1)</source>
        <translation>MP2 编码器出错（%1）</translation>
    </message>
    <message>
        <source>%1 is not 44100 Hz stereo 16-bit PCM audio</source>
        <translation>%1 不是 44100 Hz 立体声 16 位 PCM 音频</translation>
    </message>
    <message>
        <source>the album&apos;s music files hold no audio (0 seconds) to cover the video</source>
        <translation>相册的音乐文件中没有音频（0 秒）可用来配合视频</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>there is no audio to encode</source>
        <translation>没有要编码的音频</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the %1 encoder failed: %2</source>
        <translation>%1 编码器出错：%2</translation>
    </message>
    <message>
        <source>cannot write the MP4 file: %1</source>
        <translation>无法写入 MP4 文件：%1</translation>
    </message>
    <message>
        <source>the audio queue ran short</source>
        <translation>音频队列中的数据不足</translation>
    </message>
    <message>
        <source>this libavcodec has no libx264 encoder (install libavcodec59 with libx264)</source>
        <translation>此 libavcodec 没有 libx264 编码器（请安装带 libx264 的 libavcodec59）</translation>
    </message>
    <message>
        <source>this libavcodec has no AAC encoder</source>
        <translation>此 libavcodec 没有 AAC 编码器</translation>
    </message>
    <message>
        <source>cannot resample %1 Hz audio</source>
        <translation>无法对 %1 Hz 音频重新采样</translation>
    </message>
    <message>
        <source>the MP4 file is not open</source>
        <translation>MP4 文件没有打开</translation>
    </message>
    <message>
        <source>a %1 x %2 picture for a %3 x %4 video</source>
        <translation>%1 x %2 的图片不能用于 %3 x %4 的视频</translation>
    </message>
    <message>
        <source>no picture to repeat</source>
        <translation>没有可以重复的图片</translation>
    </message>
    <message>
        <source>resampling failed: %1</source>
        <translation>重新采样失败：%1</translation>
    </message>
    <message>
        <source>cannot finish the MP4 file: %1</source>
        <translation>无法完成 MP4 文件：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid folder name on the disc</source>
        <translation>&apos;%1&apos; 不是光盘上有效的文件夹名</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; lies too deep for the disc</source>
        <translation>文件夹 &apos;%1&apos; 在光盘上的层次太深</translation>
    </message>
    <message>
        <source>&apos;%1/%2&apos; appears twice on the disc</source>
        <translation>&apos;%1/%2&apos; 在光盘上出现了两次</translation>
    </message>
    <message>
        <source>&apos;%1/%2&apos; is not a valid file name on the disc</source>
        <translation>&apos;%1/%2&apos; 不是光盘上有效的文件名</translation>
    </message>
    <message>
        <source>the file for &apos;%1/%2&apos; has no usable path</source>
        <translation>&apos;%1/%2&apos; 的文件没有可用的路径</translation>
    </message>
    <message>
        <source>unknown disc type %1</source>
        <translation>未知的光盘类型 %1</translation>
    </message>
    <message>
        <source>album identifier &apos;%1&apos; is not at most 16 plain characters</source>
        <translation>专辑标识 &apos;%1&apos; 不是最多 16 个普通字符</translation>
    </message>
    <message>
        <source>volume identifier &apos;%1&apos; is not 1 to 32 of A-Z, 0-9 and _</source>
        <translation>卷标识 &apos;%1&apos; 不是由 1 到 32 个 A-Z、0-9 和 _ 组成</translation>
    </message>
    <message>
        <source>identifier &apos;%1&apos; is not at most 128 plain characters</source>
        <translation>标识 &apos;%1&apos; 不是最多 128 个普通字符</translation>
    </message>
    <message>
        <source>volume %1 of %2 is not possible</source>
        <translation>第 %1 卷（共 %2 卷）是不可能的</translation>
    </message>
    <message>
        <source>folder name &apos;%1&apos; is kept for the disc format itself</source>
        <translation>文件夹名 &apos;%1&apos; 保留给光盘格式本身使用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice on the disc</source>
        <translation>&apos;%1&apos; 在光盘上出现了两次</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid identifier</source>
        <translation>&apos;%1&apos; 不是有效的标识</translation>
    </message>
    <message>
        <source>identifier &apos;%1&apos; is used twice</source>
        <translation>标识 &apos;%1&apos; 被使用了两次</translation>
    </message>
    <message>
        <source>item &apos;%1&apos; has no usable file path</source>
        <translation>项目 &apos;%1&apos; 没有可用的文件路径</translation>
    </message>
    <message>
        <source>a disc needs at least one track of moving video</source>
        <translation>光盘至少需要一个活动视频轨道</translation>
    </message>
    <message>
        <source>&apos;%1&apos; refers to &apos;%2&apos;, which is no selection or play list</source>
        <translation>&apos;%1&apos; 指向 &apos;%2&apos;，但它不是选择菜单或播放列表</translation>
    </message>
    <message>
        <source>&apos;%1&apos; plays &apos;%2&apos;, which is no item of the disc</source>
        <translation>&apos;%1&apos; 播放 &apos;%2&apos;，但它不是光盘上的项目</translation>
    </message>
    <message>
        <source>selection &apos;%1&apos; numbers its choices beyond 99</source>
        <translation>选择菜单 &apos;%1&apos; 的选项编号超过 99</translation>
    </message>
    <message>
        <source>selection &apos;%1&apos; has an empty choice</source>
        <translation>选择菜单 &apos;%1&apos; 有一个空的选项</translation>
    </message>
    <message>
        <source>play list &apos;%1&apos; plays nothing</source>
        <translation>播放列表 &apos;%1&apos; 没有播放任何内容</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an image file</source>
        <translation>&apos;%1&apos; 不能作为映像文件的名字</translation>
    </message>
    <message>
        <source>the image file &apos;%1&apos; would be its own cue file</source>
        <translation>映像文件 &apos;%1&apos; 会与它自己的 CUE 文件同名</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; does not exist</source>
        <translation>文件夹 &apos;%1&apos; 不存在</translation>
    </message>
    <message>
        <source>the image builder &apos;%1&apos; is not installed</source>
        <translation>没有安装映像生成程序 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write into the folder &apos;%1&apos;</source>
        <translation>无法写入文件夹 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the file &apos;%1&apos; does not exist or cannot be read</source>
        <translation>文件 &apos;%1&apos; 不存在或无法读取</translation>
    </message>
    <message>
        <source>cannot link &apos;%1&apos; into the folder &apos;%2&apos;</source>
        <translation>无法把 &apos;%1&apos; 链接到文件夹 &apos;%2&apos; 中</translation>
    </message>
    <message>
        <source>cannot write the disc description: %1</source>
        <translation>无法写入光盘描述：%1</translation>
    </message>
    <message>
        <source>the image builder ended with status %1</source>
        <translation>映像生成程序以状态 %1 结束</translation>
    </message>
    <message>
        <source>the image builder stopped unexpectedly</source>
        <translation>映像生成程序意外停止</translation>
    </message>
    <message>
        <source>the image builder wrote no image</source>
        <translation>映像生成程序没有写出映像</translation>
    </message>
    <message>
        <source>cannot move the image into place: %1</source>
        <translation>无法把映像移到目标位置：%1</translation>
    </message>
    <message>
        <source>mplex wrote no program stream</source>
        <translation>mplex 没有写出节目流</translation>
    </message>
    <message>
        <source>%1 is not an MPEG video stream</source>
        <translation>%1 不是 MPEG 视频流</translation>
    </message>
    <message>
        <source>%1 is %2 video; this format needs %3</source>
        <translation>%1 是 %2 视频；此格式需要 %3</translation>
    </message>
    <message>
        <source>unknown multiplexer format %1</source>
        <translation>未知的复用格式 %1</translation>
    </message>
    <message>
        <source>%1 is %2x%3, which this format does not take</source>
        <translation>%1 是 %2x%3，此格式不接受这个尺寸</translation>
    </message>
    <message>
        <source>%1 is not MPEG-1 Layer II audio</source>
        <translation>%1 不是 MPEG-1 Layer II 音频</translation>
    </message>
    <message>
        <source>%1 has %2 Hz audio; discs need 44100 Hz</source>
        <translation>%1 的音频是 %2 Hz；光盘需要 44100 Hz</translation>
    </message>
    <message>
        <source>%1 is %2 kbit/s %3; a VCD needs 224 kbit/s stereo</source>
        <translation>%1 是 %2 kbit/s %3；VCD 需要 224 kbit/s 立体声</translation>
    </message>
    <message>
        <source>the multiplexer needs one video and one audio input</source>
        <translation>复用器需要一个视频输入和一个音频输入</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>mplex wrote an incomplete program stream</source>
        <translation>mplex 写出的节目流不完整</translation>
    </message>
    <message>
        <source>cannot rewrite %1</source>
        <translation>无法重写 %1</translation>
    </message>
    <message>
        <source>the stills stream does not start with a pack</source>
        <translation>静止图像流不是以包开始</translation>
    </message>
    <message>
        <source>the stills stream is not made of 2324-byte packs</source>
        <translation>静止图像流不是由 2324 字节的包组成</translation>
    </message>
    <message>
        <source>the stills stream has no clock rate to follow</source>
        <translation>静止图像流没有可遵循的时钟速率</translation>
    </message>
    <message>
        <source>the stills stream holds no still</source>
        <translation>静止图像流中没有静止图像</translation>
    </message>
    <message>
        <source>still %1 needs longer than its display time to arrive</source>
        <translation>静止图像 %1 的传送时间超过了它的显示时间</translation>
    </message>
    <message>
        <source>%1 was not found on the PATH; install %2</source>
        <translation>在 PATH 中找不到 %1；请安装 %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 运行失败</translation>
    </message>
    <message>
        <source>%1 ended before it had all its input%2</source>
        <translation>%1 在收到全部输入之前就结束了%2</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>向 %1 写入失败：%2</translation>
    </message>
    <message>
        <source>%1 was not started</source>
        <translation>%1 没有启动</translation>
    </message>
    <message>
        <source>%1 crashed%2</source>
        <translation>%1 崩溃了%2</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2%3</source>
        <translation>%1 以退出状态 %2 结束%3</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>the MPEG video encoder returned no I picture</source>
        <translation>MPEG 视频编码器没有返回 I 帧</translation>
    </message>
    <message>
        <source>the MPEG video encoder wrote a picture without a picture header</source>
        <translation>MPEG 视频编码器写出了一帧没有图像头的画面</translation>
    </message>
    <message>
        <source>writing the video stream failed: %1</source>
        <translation>写入视频流失败：%1</translation>
    </message>
    <message>
        <source>libavcodec has no MPEG video encoder</source>
        <translation>libavcodec 没有 MPEG 视频编码器</translation>
    </message>
    <message>
        <source>the MPEG video encoder refused its settings: %1</source>
        <translation>MPEG 视频编码器不接受它的设置：%1</translation>
    </message>
    <message>
        <source>the MPEG video encoder refused a frame: %1</source>
        <translation>MPEG 视频编码器拒绝了一帧画面：%1</translation>
    </message>
    <message>
        <source>the MPEG video encoder failed: %1</source>
        <translation>MPEG 视频编码器出错：%1</translation>
    </message>
    <message>
        <source>no frame to repeat</source>
        <translation>没有可重复的画面</translation>
    </message>
    <message>
        <source>unknown video format %1</source>
        <translation>未知的视频格式 %1</translation>
    </message>
    <message>
        <source>unknown frame rate code %1</source>
        <translation>未知的帧率代码 %1</translation>
    </message>
    <message>
        <source>frame size %1x%2 is not usable for MPEG video</source>
        <translation>画面大小 %1x%2 不能用于 MPEG 视频</translation>
    </message>
    <message>
        <source>no output is open</source>
        <translation>没有打开输出文件</translation>
    </message>
    <message>
        <source>frame of %1x%2 given to an encoder of %3x%4</source>
        <translation>%3x%4 的编码器收到了 %1x%2 的画面</translation>
    </message>
    <message>
        <source>the encoder wrote no MPEG video</source>
        <translation>编码器没有写出 MPEG 视频</translation>
    </message>
    <message>
        <source>the encoder wrote %1 of %2 frames</source>
        <translation>编码器只写出了 %2 帧中的 %1 帧</translation>
    </message>
    <message>
        <source>the encoder wrote %1x%2 %3 instead of %4x%5</source>
        <translation>编码器写出的是 %1x%2 %3，而不是 %4x%5</translation>
    </message>
    <message>
        <source>cannot load %1: %2</source>
        <translation>无法加载 %1：%2</translation>
    </message>
    <message>
        <source>%1 lacks %2</source>
        <translation>%1 缺少 %2</translation>
    </message>
    <message>
        <source>%1 is version %2, this program needs %3</source>
        <translation>%1 的版本是 %2，本程序需要 %3</translation>
    </message>
    <message>
        <source>cannot set up an MP4 file</source>
        <translation>无法建立 MP4 文件</translation>
    </message>
    <message>
        <source>cannot start the H.264 encoder</source>
        <translation>无法启动 H.264 编码器</translation>
    </message>
    <message>
        <source>cannot start the AAC encoder</source>
        <translation>无法启动 AAC 编码器</translation>
    </message>
    <message>
        <source>cannot hold a picture</source>
        <translation>无法保存图像</translation>
    </message>
    <message>
        <source>cannot write the MP4 header</source>
        <translation>无法写入 MP4 文件头</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>不能分配 DIB 句柄</source>
        <translation>不能分配 DIB 句柄</translation>
    </message>
    <message>
        <source>不能创建兼容 DC</source>
        <translation>不能创建兼容 DC</translation>
    </message>
    <message>
        <source>不能选择一个对象到 DC</source>
        <translation>不能选择一个对象到 DC</translation>
    </message>
    <message>
        <source>平滑对角淡入淡出</source>
        <translation>平滑对角淡入淡出</translation>
    </message>
    <message>
        <source>平滑对角淡入</source>
        <translation>平滑对角淡入</translation>
    </message>
    <message>
        <source>平滑对角淡出</source>
        <translation>平滑对角淡出</translation>
    </message>
    <message>
        <source>平滑向下淡入淡出</source>
        <translation>平滑向下淡入淡出</translation>
    </message>
    <message>
        <source>平滑淡入</source>
        <translation>平滑淡入</translation>
    </message>
    <message>
        <source>平滑淡出</source>
        <translation>平滑淡出</translation>
    </message>
    <message>
        <source>平滑交叉淡出</source>
        <translation>平滑交叉淡出</translation>
    </message>
    <message>
        <source>平滑交叉淡入</source>
        <translation>平滑交叉淡入</translation>
    </message>
    <message>
        <source>平滑矩形淡入</source>
        <translation>平滑矩形淡入</translation>
    </message>
    <message>
        <source>平滑矩形淡出</source>
        <translation>平滑矩形淡出</translation>
    </message>
    <message>
        <source>滑动对角淡入淡出</source>
        <translation>滑动对角淡入淡出</translation>
    </message>
    <message>
        <source>滑动对角淡入</source>
        <translation>滑动对角淡入</translation>
    </message>
    <message>
        <source>滑动对角淡出</source>
        <translation>滑动对角淡出</translation>
    </message>
    <message>
        <source>下滑淡入淡出</source>
        <translation>下滑淡入淡出</translation>
    </message>
    <message>
        <source>滑动淡入</source>
        <translation>滑动淡入</translation>
    </message>
    <message>
        <source>滑动淡出</source>
        <translation>滑动淡出</translation>
    </message>
    <message>
        <source>滑动交叉淡出</source>
        <translation>滑动交叉淡出</translation>
    </message>
    <message>
        <source>滑动交叉淡入</source>
        <translation>滑动交叉淡入</translation>
    </message>
    <message>
        <source>滑动矩形淡出</source>
        <translation>滑动矩形淡出</translation>
    </message>
    <message>
        <source>滑动矩形淡入</source>
        <translation>滑动矩形淡入</translation>
    </message>
    <message>
        <source>过渡</source>
        <translation>过渡</translation>
    </message>
    <message>
        <source>对角淡入淡出</source>
        <translation>对角淡入淡出</translation>
    </message>
    <message>
        <source>对角淡入</source>
        <translation>对角淡入</translation>
    </message>
    <message>
        <source>对角淡出</source>
        <translation>对角淡出</translation>
    </message>
    <message>
        <source>向下过渡</source>
        <translation>向下过渡</translation>
    </message>
    <message>
        <source>淡入</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>淡出</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>交叉淡出</source>
        <translation>交叉淡出</translation>
    </message>
    <message>
        <source>交叉淡入</source>
        <translation>交叉淡入</translation>
    </message>
    <message>
        <source>矩形淡出</source>
        <translation>矩形淡出</translation>
    </message>
    <message>
        <source>矩形淡入</source>
        <translation>矩形淡入</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>像素过渡</source>
        <translation>像素过渡</translation>
    </message>
    <message>
        <source>像素行淡入淡出</source>
        <translation>像素行淡入淡出</translation>
    </message>
    <message>
        <source>圆形滑动淡出</source>
        <translation>圆形滑动淡出</translation>
    </message>
    <message>
        <source>圆形减弱淡出</source>
        <translation>圆形减弱淡出</translation>
    </message>
    <message>
        <source>圆形平滑淡出</source>
        <translation>圆形平滑淡出</translation>
    </message>
    <message>
        <source>圆形滑动淡入</source>
        <translation>圆形滑动淡入</translation>
    </message>
    <message>
        <source>圆形减弱淡入</source>
        <translation>圆形减弱淡入</translation>
    </message>
    <message>
        <source>圆形平滑淡入</source>
        <translation>圆形平滑淡入</translation>
    </message>
    <message>
        <source>圆形滑动淡入淡出</source>
        <translation>圆形滑动淡入淡出</translation>
    </message>
    <message>
        <source>圆形减弱 </source>
        <translation>圆形减弱 </translation>
    </message>
    <message>
        <source>圆形平滑减弱</source>
        <translation>圆形平滑减弱</translation>
    </message>
    <message>
        <source>菱形滑动淡入</source>
        <translation>菱形滑动淡入</translation>
    </message>
    <message>
        <source>菱形淡入</source>
        <translation>菱形淡入</translation>
    </message>
    <message>
        <source>菱形平滑淡入</source>
        <translation>菱形平滑淡入</translation>
    </message>
    <message>
        <source>菱形滑动淡出</source>
        <translation>菱形滑动淡出</translation>
    </message>
    <message>
        <source>菱形淡出</source>
        <translation>菱形淡出</translation>
    </message>
    <message>
        <source>菱形平滑淡出</source>
        <translation>菱形平滑淡出</translation>
    </message>
    <message>
        <source>旋转滑动淡入淡出</source>
        <translation>旋转滑动淡入淡出</translation>
    </message>
    <message>
        <source>旋转减弱淡入淡出</source>
        <translation>旋转减弱淡入淡出</translation>
    </message>
    <message>
        <source>旋转平滑淡入淡出</source>
        <translation>旋转平滑淡入淡出</translation>
    </message>
    <message>
        <source>流动渐变</source>
        <translation>流动渐变</translation>
    </message>
    <message>
        <source>不规则渐变</source>
        <translation>不规则渐变</translation>
    </message>
    <message>
        <source>随机选择</source>
        <translation>随机选择</translation>
    </message>
    <message>
        <source>位图动画</source>
        <translation>位图动画</translation>
    </message>
</context>
<context>
    <name>Vistrola</name>
    <message>
        <source>Vistrola 专业版</source>
        <translation>Vistrola 专业版</translation>
    </message>
    <message>
        <source>相册 1</source>
        <translation>相册 1</translation>
    </message>
    <message>
        <source>Vistrola 方案(*.vsa)|*.vsa</source>
        <translation>Vistrola 方案(*.vsa)|*.vsa</translation>
    </message>
    <message>
        <source>正在保存方案.....</source>
        <translation>正在保存方案.....</translation>
    </message>
    <message>
        <source>正在载入方案.....</source>
        <translation>正在载入方案.....</translation>
    </message>
    <message>
        <source>已完成</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>下列照片的文件名含有方案文件无法保存的字符，没有添加到相册：</source>
        <translation>下列照片的文件名含有方案文件无法保存的字符，没有添加到相册：</translation>
    </message>
    <message>
        <source>下列音乐的文件名含有方案文件无法保存的字符，没有添加到相册：</source>
        <translation>下列音乐的文件名含有方案文件无法保存的字符，没有添加到相册：</translation>
    </message>
</context>
<context>
    <name>Webp</name>
    <message>
        <source>Not enough memory to open the picture.</source>
        <translation>内存不足，无法打开图片。</translation>
    </message>
    <message>
        <source>This WebP picture uses a feature that cannot be decoded.</source>
        <translation>此 WebP 图片使用了无法解码的功能。</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>左上</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>中上</source>
        <translation>中上</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>中下</source>
        <translation>中下</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>JPEG 图像</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>褐红色</source>
        <translation>褐红色</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>橄榄色</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>深蓝色</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>深青色</source>
        <translation>深青色</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>银色</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>酸橙色</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>紫红色</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>浅绿色</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>重试(&amp;R)</source>
        <translation>重试(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>下一步 &gt;&gt;</source>
        <translation>下一步 &gt;&gt;</translation>
    </message>
    <message>
        <source>前进 &gt;&gt;</source>
        <translation>前进 &gt;&gt;</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>你确认想要取消当前的刻录操作吗？</source>
        <translation>你确认想要取消当前的刻录操作吗？</translation>
    </message>
    <message>
        <source>光盘正在写入。现在取消会使这张光盘无法使用。你确认想要取消当前的刻录操作吗？</source>
        <translation>光盘正在写入。现在取消会使这张光盘无法使用。你确认想要取消当前的刻录操作吗？</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>浏览文件夹...</source>
        <translation>浏览文件夹...</translation>
    </message>
    <message>
        <source>浏览文件...</source>
        <translation>浏览文件...</translation>
    </message>
</context>
<context>
    <name>vistrola::MusicListModel</name>
    <message>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>路径</translation>
    </message>
</context>
<context>
    <name>vistrola::PhotoListModel</name>
    <message>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>照片日期</source>
        <translation>照片日期</translation>
    </message>
    <message>
        <source>转换样式</source>
        <translation>转换样式</translation>
    </message>
    <message>
        <source>照片延时</source>
        <translation>照片延时</translation>
    </message>
</context>
<context>
    <name>vistrola::TAlbumTreePanel</name>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>重排</source>
        <translation>重排</translation>
    </message>
    <message>
        <source>添加相册...</source>
        <translation>添加相册...</translation>
    </message>
</context>
<context>
    <name>vistrola::TBurnerPage</name>
    <message>
        <source>一次性磁盘</source>
        <translation>一次性磁盘</translation>
    </message>
    <message>
        <source>一次性会话</source>
        <translation>一次性会话</translation>
    </message>
    <message>
        <source>一次性音轨</source>
        <translation>一次性音轨</translation>
    </message>
    <message>
        <source>在 CD 中贮存原始照片文件。</source>
        <translation>在 CD 中贮存原始照片文件。</translation>
    </message>
    <message>
        <source>我只想测试一个我的刻录机。</source>
        <translation>我只想测试一个我的刻录机。</translation>
    </message>
    <message>
        <source>CD 刻录机:</source>
        <translation>CD 刻录机:</translation>
    </message>
    <message>
        <source>写入速度:</source>
        <translation>写入速度:</translation>
    </message>
    <message>
        <source>写入方法:</source>
        <translation>写入方法:</translation>
    </message>
    <message>
        <source>CD 标签:</source>
        <translation>CD 标签:</translation>
    </message>
    <message>
        <source>2. 刻录设置</source>
        <translation>2. 刻录设置</translation>
    </message>
    <message>
        <source>注意: 如果你在刻录 CD 时有问题，请用其它写入方法或较低的写入速度重试。如果你选择了“在 CD  中贮存原始照片文件”选项，请确认你导入的所有照片文件名是有效的。在这里，不能包含任何特殊字符或空格。</source>
        <translation>注意: 如果你在刻录 CD 时有问题，请用其它写入方法或较低的写入速度重试。如果你选择了“在 CD  中贮存原始照片文件”选项，请确认你导入的所有照片文件名是有效的。在这里，不能包含任何特殊字符或空格。</translation>
    </message>
</context>
<context>
    <name>vistrola::TColorBox</name>
    <message>
        <source>自定义...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>vistrola::TCropForm</name>
    <message>
        <source>裁剪</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>左边(&amp;L)</source>
        <translation>左边(&amp;L)</translation>
    </message>
    <message>
        <source>顶部(&amp;T)</source>
        <translation>顶部(&amp;T)</translation>
    </message>
    <message>
        <source>右边</source>
        <translation>右边</translation>
    </message>
    <message>
        <source>底部(&amp;B)</source>
        <translation>底部(&amp;B)</translation>
    </message>
</context>
<context>
    <name>vistrola::TFontColorDialog</name>
    <message>
        <source>字体</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>颜色(&amp;C):</source>
        <translation>颜色(&amp;C):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>vistrola::TFormatConversionForm</name>
    <message>
        <source>格式转换</source>
        <translation>格式转换</translation>
    </message>
    <message>
        <source>黑白(&amp;B)</source>
        <translation>黑白(&amp;B)</translation>
    </message>
    <message>
        <source>16 灰度(&amp;S)</source>
        <translation>16 灰度(&amp;S)</translation>
    </message>
    <message>
        <source>256 灰度(&amp;H)</source>
        <translation>256 灰度(&amp;H)</translation>
    </message>
    <message>
        <source>16 色(&amp;C)</source>
        <translation>16 色(&amp;C)</translation>
    </message>
    <message>
        <source>256 色(&amp;O)</source>
        <translation>256 色(&amp;O)</translation>
    </message>
    <message>
        <source>真彩色(&amp;T)</source>
        <translation>真彩色(&amp;T)</translation>
    </message>
    <message>
        <source>Floyd Steinberg 抖动(D)</source>
        <translation>Floyd Steinberg 抖动(D)</translation>
    </message>
    <message>
        <source>质量(&amp;Q):</source>
        <translation>质量(&amp;Q):</translation>
    </message>
</context>
<context>
    <name>vistrola::TLanguageMenu</name>
    <message>
        <source>语言(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>新的语言将在下次启动本程序时生效。</source>
        <translation>新的语言将在下次启动本程序时生效。</translation>
    </message>
</context>
<context>
    <name>vistrola::TMusicPage</name>
    <message>
        <source>添加音乐...</source>
        <translation>添加音乐...</translation>
    </message>
    <message>
        <source>删除音乐</source>
        <translation>删除音乐</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>添加音乐</source>
        <translation>添加音乐</translation>
    </message>
    <message>
        <source>你确认想要清创造所有下列音乐文件吗？</source>
        <translation>你确认想要清创造所有下列音乐文件吗？</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>你还没有选择想要播放的音乐文件。</source>
        <translation>你还没有选择想要播放的音乐文件。</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>已暂停</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>播放中 %1</source>
        <translation>播放中 %1</translation>
    </message>
</context>
<context>
    <name>vistrola::TOperationPage</name>
    <message>
        <source>刻录当前方案到一个视频 CD。</source>
        <translation>刻录当前方案到一个视频 CD。</translation>
    </message>
    <message>
        <source>转换当前方案到一个新的视频 CD 映像文件稍后进行刻录。</source>
        <translation>转换当前方案到一个新的视频 CD 映像文件稍后进行刻录。</translation>
    </message>
    <message>
        <source>转换所有照片为 MPEG 文件到下列文件夹:</source>
        <translation>转换所有照片为 MPEG 文件到下列文件夹:</translation>
    </message>
    <message>
        <source>刻录一个现有的视频 CD 图像文件到 CD。</source>
        <translation>刻录一个现有的视频 CD 图像文件到 CD。</translation>
    </message>
    <message>
        <source>转换当前方案为一个高清 MP4 视频文件:</source>
        <translation>转换当前方案为一个高清 MP4 视频文件:</translation>
    </message>
    <message>
        <source>注意: Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。如果你想刻录照版 VCD，你需要先将当前方案转换到一个 CUE/BIN VCD 映像，然后使用 Nero 5.5+ 刻录这个映像到最终 CD。</source>
        <translation>注意: Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。如果你想刻录照版 VCD，你需要先将当前方案转换到一个 CUE/BIN VCD 映像，然后使用 Nero 5.5+ 刻录这个映像到最终 CD。</translation>
    </message>
    <message>
        <source>1. 操作类型:</source>
        <translation>1. 操作类型:</translation>
    </message>
</context>
<context>
    <name>vistrola::TOptionsPage</name>
    <message>
        <source>&gt;&gt;&gt;仅为当前相册的选项:</source>
        <translation>&gt;&gt;&gt;仅为当前相册的选项:</translation>
    </message>
    <message>
        <source>自动循环播放该相册，直到手动停止。</source>
        <translation>自动循环播放该相册，直到手动停止。</translation>
    </message>
    <message>
        <source>拉伸照片到全屏幕。</source>
        <translation>拉伸照片到全屏幕。</translation>
    </message>
    <message>
        <source>应用到所有照片</source>
        <translation>应用到所有照片</translation>
    </message>
    <message>
        <source>自动同步当前相册的音频和视频:</source>
        <translation>自动同步当前相册的音频和视频:</translation>
    </message>
    <message>
        <source>不包含转换时间。</source>
        <translation>不包含转换时间。</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>重新计算</translation>
    </message>
    <message>
        <source>视频长度:</source>
        <translation>视频长度:</translation>
    </message>
    <message>
        <source>音频长度:</source>
        <translation>音频长度:</translation>
    </message>
    <message>
        <source>照片文字:</source>
        <translation>照片文字:</translation>
    </message>
    <message>
        <source>文字:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>照片日期</source>
        <translation>照片日期</translation>
    </message>
    <message>
        <source>带扩展名的照片文件名</source>
        <translation>带扩展名的照片文件名</translation>
    </message>
    <message>
        <source>不带扩展名的照片文件名</source>
        <translation>不带扩展名的照片文件名</translation>
    </message>
    <message>
        <source>在数码照片文件中包含照片注释。</source>
        <translation>在数码照片文件中包含照片注释。</translation>
    </message>
    <message>
        <source>文字字体:</source>
        <translation>文字字体:</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>设置字体和颜色...</source>
        <translation>设置字体和颜色...</translation>
    </message>
    <message>
        <source>文字位置:</source>
        <translation>文字位置:</translation>
    </message>
    <message>
        <source>成功应用当前字幕到所有照片中。</source>
        <translation>成功应用当前字幕到所有照片中。</translation>
    </message>
</context>
<context>
    <name>vistrola::TOutputPage</name>
    <message>
        <source>带转换效果和背景音乐的 VCD。</source>
        <translation>带转换效果和背景音乐的 VCD。</translation>
    </message>
    <message>
        <source>带转换效果和背景音乐的 SVCD。</source>
        <translation>带转换效果和背景音乐的 SVCD。</translation>
    </message>
    <message>
        <source>高质量 VCD (无转换效果和背景音乐，快速)。</source>
        <translation>高质量 VCD (无转换效果和背景音乐，快速)。</translation>
    </message>
    <message>
        <source>高质量 SVCD (无转换效果和背景音频，快速)。</source>
        <translation>高质量 SVCD (无转换效果和背景音频，快速)。</translation>
    </message>
    <message>
        <source>高级选项...</source>
        <translation>高级选项...</translation>
    </message>
    <message>
        <source>TV 标准:</source>
        <translation>TV 标准:</translation>
    </message>
    <message>
        <source>PAL 格式通常在欧洲较为常用， NTSC 格式通常在美国较为常用。要查阅你的国家支持的标准，请单击这里在线查阅全球视频标准列表。</source>
        <translation>PAL 格式通常在欧洲较为常用， NTSC 格式通常在美国较为常用。要查阅你的国家支持的标准，请单击这里在线查阅全球视频标准列表。</translation>
    </message>
    <message>
        <source>提示: 如果你想获取高质量的输出，SVCD 是较佳选择。但是 SVCD 刻录进程可能需要较长时间，并且不被所有 VCD 播放设备支持。</source>
        <translation>提示: 如果你想获取高质量的输出，SVCD 是较佳选择。但是 SVCD 刻录进程可能需要较长时间，并且不被所有 VCD 播放设备支持。</translation>
    </message>
    <message>
        <source>3. 输出选项</source>
        <translation>3. 输出选项</translation>
    </message>
</context>
<context>
    <name>vistrola::TPhotoPage</name>
    <message>
        <source>添加照片...</source>
        <translation>添加照片...</translation>
    </message>
    <message>
        <source>删除照片</source>
        <translation>删除照片</translation>
    </message>
    <message>
        <source>全部清除</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>编辑照片</source>
        <translation>编辑照片</translation>
    </message>
    <message>
        <source>移动到...</source>
        <translation>移动到...</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>不显示缩略图。</source>
        <translation>不显示缩略图。</translation>
    </message>
    <message>
        <source>不显示转换效果。</source>
        <translation>不显示转换效果。</translation>
    </message>
    <message>
        <source>添加照片</source>
        <translation>添加照片</translation>
    </message>
    <message>
        <source>你确认想要清创造所有下列照片吗？</source>
        <translation>你确认想要清创造所有下列照片吗？</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>请先选择你想要编辑的照片。</source>
        <translation>请先选择你想要编辑的照片。</translation>
    </message>
    <message>
        <source>请选选择你想要移动到其它相册的照片</source>
        <translation>请选选择你想要移动到其它相册的照片</translation>
    </message>
</context>
<context>
    <name>vistrola::TPhotoPanel</name>
    <message>
        <source>仅选定照片的选项(&amp;O):</source>
        <translation>仅选定照片的选项(&amp;O):</translation>
    </message>
    <message>
        <source>照片文字示例</source>
        <translation>照片文字示例</translation>
    </message>
    <message>
        <source>设置字体和颜色...</source>
        <translation>设置字体和颜色...</translation>
    </message>
    <message>
        <source>转换效果:</source>
        <translation>转换效果:</translation>
    </message>
    <message>
        <source>转换速度:</source>
        <translation>转换速度:</translation>
    </message>
    <message>
        <source>照片延时:</source>
        <translation>照片延时:</translation>
    </message>
    <message>
        <source>平铺数量:</source>
        <translation>平铺数量:</translation>
    </message>
    <message>
        <source>照片文字:</source>
        <translation>照片文字:</translation>
    </message>
    <message>
        <source>位置:</source>
        <translation>位置:</translation>
    </message>
</context>
<context>
    <name>vistrola::TPrintOptionForm</name>
    <message>
        <source>打印选项</source>
        <translation>打印选项</translation>
    </message>
    <message>
        <source>整页 (保持纵宽比)(&amp;P)</source>
        <translation>整页 (保持纵宽比)(&amp;P)</translation>
    </message>
    <message>
        <source>原始大小 (根据图像分辨率)(&amp;O)</source>
        <translation>原始大小 (根据图像分辨率)(&amp;O)</translation>
    </message>
    <message>
        <source>拉伸到页面(忽略纵宽比)(&amp;S)</source>
        <translation>拉伸到页面(忽略纵宽比)(&amp;S)</translation>
    </message>
    <message>
        <source>指定宽度 (保持纵宽比)(&amp;W)</source>
        <translation>指定宽度 (保持纵宽比)(&amp;W)</translation>
    </message>
    <message>
        <source>指定高度 (保持纵宽比)(&amp;H)</source>
        <translation>指定高度 (保持纵宽比)(&amp;H)</translation>
    </message>
    <message>
        <source>指定宽度和高度 (忽略纵宽比)(&amp;A)</source>
        <translation>指定宽度和高度 (忽略纵宽比)(&amp;A)</translation>
    </message>
    <message>
        <source>宽度 (英寸)</source>
        <translation>宽度 (英寸)</translation>
    </message>
    <message>
        <source>高度 (英寸)</source>
        <translation>高度 (英寸)</translation>
    </message>
</context>
<context>
    <name>vistrola::TProgressPage</name>
    <message>
        <source>空闲</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>当前:</source>
        <translation>当前:</translation>
    </message>
    <message>
        <source>合计:</source>
        <translation>合计:</translation>
    </message>
    <message>
        <source>共用时间:</source>
        <translation>共用时间:</translation>
    </message>
    <message>
        <source>剩余时间:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>4. 刻录 CD</source>
        <translation>4. 刻录 CD</translation>
    </message>
</context>
<context>
    <name>vistrola::TResizeForm</name>
    <message>
        <source>调整大小</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>宽度(&amp;W)</source>
        <translation>宽度(&amp;W)</translation>
    </message>
    <message>
        <source>高度(&amp;H)</source>
        <translation>高度(&amp;H)</translation>
    </message>
    <message>
        <source>替换(&amp;I)</source>
        <translation>替换(&amp;I)</translation>
    </message>
    <message>
        <source>过滤(&amp;F)</source>
        <translation>过滤(&amp;F)</translation>
    </message>
    <message>
        <source>铃声</source>
        <translation>铃声</translation>
    </message>
    <message>
        <source>目标格式(&amp;D)</source>
        <translation>目标格式(&amp;D)</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>灰度 16</source>
        <translation>灰度 16</translation>
    </message>
    <message>
        <source>灰度 256</source>
        <translation>灰度 256</translation>
    </message>
    <message>
        <source>16 色</source>
        <translation>16 色</translation>
    </message>
    <message>
        <source>256 色</source>
        <translation>256 色</translation>
    </message>
    <message>
        <source>真彩色</source>
        <translation>真彩色</translation>
    </message>
</context>
<context>
    <name>vistrola::TTransitionPage</name>
    <message>
        <source>&gt;&gt;&gt;当前相册中所有照片的默认转换效果:</source>
        <translation>&gt;&gt;&gt;当前相册中所有照片的默认转换效果:</translation>
    </message>
    <message>
        <source>转换选项(&amp;T):</source>
        <translation>转换选项(&amp;T):</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>应用到所有照片</source>
        <translation>应用到所有照片</translation>
    </message>
    <message>
        <source>转换速度:</source>
        <translation>转换速度:</translation>
    </message>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>照片延时:</source>
        <translation>照片延时:</translation>
    </message>
    <message>
        <source>平铺数量:</source>
        <translation>平铺数量:</translation>
    </message>
    <message>
        <source>成功应用当前转换风格到所有照片中。</source>
        <translation>成功应用当前转换风格到所有照片中。</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmAbout</name>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Vistrola 专业版把您的数码照片制作成可以在家用影碟机上播放的视频 CD（VCD）和超级视频 CD（SVCD）。

把照片整理成相册，为每个相册配上背景音乐，为每张照片选择转换效果、显示时间和照片文字，设计光盘菜单，在屏幕上预览，然后刻录光盘、生成 CUE/BIN 光盘映像文件或把相册导出为 MPEG 文件。

本程序按“原样”提供，不附带任何明示或暗示的保证。刻录前请先预览并检查光盘映像。</source>
        <translation>Vistrola 专业版把您的数码照片制作成可以在家用影碟机上播放的视频 CD（VCD）和超级视频 CD（SVCD）。

把照片整理成相册，为每个相册配上背景音乐，为每张照片选择转换效果、显示时间和照片文字，设计光盘菜单，在屏幕上预览，然后刻录光盘、生成 CUE/BIN 光盘映像文件或把相册导出为 MPEG 文件。

本程序按“原样”提供，不附带任何明示或暗示的保证。刻录前请先预览并检查光盘映像。</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmAdvancedOptions</name>
    <message>
        <source>高级选项</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source> 图像数据量化因素:</source>
        <translation> 图像数据量化因素:</translation>
    </message>
    <message>
        <source>高质量</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>低质量</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>最大量化减少:</source>
        <translation>最大量化减少:</translation>
    </message>
    <message>
        <source>1--高质量</source>
        <translation>1--高质量</translation>
    </message>
    <message>
        <source>4--高速度</source>
        <translation>4--高速度</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>帧接帧</source>
        <translation>帧接帧</translation>
    </message>
    <message>
        <source>对象接对象</source>
        <translation>对象接对象</translation>
    </message>
    <message>
        <source>使用图像减少嗓音。</source>
        <translation>使用图像减少嗓音。</translation>
    </message>
    <message>
        <source>4x4 二次采样备选动作减少因素分析:</source>
        <translation>4x4 二次采样备选动作减少因素分析:</translation>
    </message>
    <message>
        <source>2x2 二次采样备选动作减少因素分析:</source>
        <translation>2x2 二次采样备选动作减少因素分析:</translation>
    </message>
    <message>
        <source>MPEG-2 隔行扫描模式:</source>
        <translation>MPEG-2 隔行扫描模式:</translation>
    </message>
    <message>
        <source>提示: 低压缩标准，低量化和减少嗓音生成的电影质量较高，但 VCD 制作速度较慢，且输出的文件较大。</source>
        <translation>提示: 低压缩标准，低量化和减少嗓音生成的电影质量较高，但 VCD 制作速度较慢，且输出的文件较大。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmDiscMenu</name>
    <message>
        <source>光盘菜单设计器</source>
        <translation>光盘菜单设计器</translation>
    </message>
    <message>
        <source>&lt;&lt; 上一步</source>
        <translation>&lt;&lt; 上一步</translation>
    </message>
    <message>
        <source>下一步 &gt;&gt;</source>
        <translation>下一步 &gt;&gt;</translation>
    </message>
    <message>
        <source>菜单选项(&amp;M):</source>
        <translation>菜单选项(&amp;M):</translation>
    </message>
    <message>
        <source>帧数:</source>
        <translation>帧数:</translation>
    </message>
    <message>
        <source>背景颜色:</source>
        <translation>背景颜色:</translation>
    </message>
    <message>
        <source>文字颜色:</source>
        <translation>文字颜色:</translation>
    </message>
    <message>
        <source>框颜色:</source>
        <translation>框颜色:</translation>
    </message>
    <message>
        <source>提示: 如果你想使用背景颜色，背景图像对象必须是空的。</source>
        <translation>提示: 如果你想使用背景颜色，背景图像对象必须是空的。</translation>
    </message>
    <message>
        <source>浏览文件...</source>
        <translation>浏览文件...</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>背景图像:</source>
        <translation>背景图像:</translation>
    </message>
    <message>
        <source>不创建光盘菜单以及接连播放相册。</source>
        <translation>不创建光盘菜单以及接连播放相册。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Sorry, the background image file you specify does not exists.</source>
        <translation>抱歉，你指定的背景图像文件不存在。</translation>
    </message>
    <message>
        <source>背景图像</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <source>所有图像文件 |*.bmp;*.gif;*.jpg</source>
        <translation>所有图像文件 |*.bmp;*.gif;*.jpg</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmMoveTo</name>
    <message>
        <source>移动到</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>选择目标相册(&amp;C):</source>
        <translation>选择目标相册(&amp;C):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProMain</name>
    <message>
        <source>照片</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>背景音乐</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>转换效果</source>
        <translation>转换效果</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>抱歉，你选择的相册不存在。</source>
        <translation>抱歉，你选择的相册不存在。</translation>
    </message>
    <message>
        <source>大小: %1/%2 MB</source>
        <translation>大小: %1/%2 MB</translation>
    </message>
    <message>
        <source>照片: %1/%2   歌曲:%3/%4</source>
        <translation>照片: %1/%2   歌曲:%3/%4</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>请输入新相册的名字:</source>
        <translation>请输入新相册的名字:</translation>
    </message>
    <message>
        <source>抱歉，你指定的相册名已经存在。</source>
        <translation>抱歉，你指定的相册名已经存在。</translation>
    </message>
    <message>
        <source>抱歉，你不能删除最后一个相册。</source>
        <translation>抱歉，你不能删除最后一个相册。</translation>
    </message>
    <message>
        <source>新建方案</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>打开方案</source>
        <translation>打开方案</translation>
    </message>
    <message>
        <source>保存方案</source>
        <translation>保存方案</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>菜单设计</source>
        <translation>菜单设计</translation>
    </message>
    <message>
        <source>刻录 CD</source>
        <translation>刻录 CD</translation>
    </message>
    <message>
        <source>添加相册</source>
        <translation>添加相册</translation>
    </message>
    <message>
        <source>重命名相册</source>
        <translation>重命名相册</translation>
    </message>
    <message>
        <source>删除相册</source>
        <translation>删除相册</translation>
    </message>
    <message>
        <source>重排相册</source>
        <translation>重排相册</translation>
    </message>
    <message>
        <source>相册照片</source>
        <translation>相册照片</translation>
    </message>
    <message>
        <source>相册音乐</source>
        <translation>相册音乐</translation>
    </message>
    <message>
        <source>相册转换效果</source>
        <translation>相册转换效果</translation>
    </message>
    <message>
        <source>相册选项</source>
        <translation>相册选项</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;D)</source>
        <translation>编辑(&amp;D)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>当前方案已经修改。是否保存修改？</source>
        <translation>当前方案已经修改。是否保存修改？</translation>
    </message>
    <message>
        <source>你确认想要清除所有当前工程的数据吗？</source>
        <translation>你确认想要清除所有当前工程的数据吗？</translation>
    </message>
    <message>
        <source>无法完整载入方案文件“%1”，方案不完整。已读入的部分作为未命名方案显示，保存时请另选文件名。

%2</source>
        <translation>无法完整载入方案文件“%1”，方案不完整。已读入的部分作为未命名方案显示，保存时请另选文件名。

%2</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>“%1”功能在此版本中尚未提供。</source>
        <translation>“%1”功能在此版本中尚未提供。</translation>
    </message>
    <message>
        <source>在预览视频前</source>
        <translation>在预览视频前</translation>
    </message>
    <message>
        <source>在刻录视频 CD 前</source>
        <translation>在刻录视频 CD 前</translation>
    </message>
    <message>
        <source>找不到帮助文件 %1。</source>
        <translation>找不到帮助文件 %1。</translation>
    </message>
    <message>
        <source>无法打开帮助文件 %1：没有找到可以打开它的网页浏览器。</source>
        <translation>无法打开帮助文件 %1：没有找到可以打开它的网页浏览器。</translation>
    </message>
    <message>
        <source>无法打开主页 %1：没有找到可以打开它的网页浏览器。</source>
        <translation>无法打开主页 %1：没有找到可以打开它的网页浏览器。</translation>
    </message>
    <message>
        <source>你确实要删除相册%1?</source>
        <translation>你确实要删除相册%1?</translation>
    </message>
    <message>
        <source>抱歉，你还没有添加照片到相册 [%1]。%2每个相册应该至少有一张照片。</source>
        <translation>抱歉，你还没有添加照片到相册 [%1]。%2每个相册应该至少有一张照片。</translation>
    </message>
    <message>
        <source>相册 %1</source>
        <translation>相册 %1</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProMake</name>
    <message>
        <source>正在刻录视频 CD</source>
        <translation>正在刻录视频 CD</translation>
    </message>
    <message>
        <source>报告 Bug...</source>
        <translation>报告 Bug...</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>显示或隐藏刻录日志</source>
        <translation>显示或隐藏刻录日志</translation>
    </message>
    <message>
        <source>&lt;&lt; 上一步</source>
        <translation>&lt;&lt; 上一步</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>请在你的 CD-RW 驱动器中插入了一张空白 CD。</source>
        <translation>请在你的 CD-RW 驱动器中插入了一张空白 CD。</translation>
    </message>
    <message>
        <source>在继续之前请为新视频指定一个有效的输出文件名。</source>
        <translation>在继续之前请为新视频指定一个有效的输出文件名。</translation>
    </message>
    <message>
        <source>在继续之前请为 MPEG 文件输入一个有效的输出目录。</source>
        <translation>在继续之前请为 MPEG 文件输入一个有效的输出目录。</translation>
    </message>
    <message>
        <source>指定给 MPEG 文件的目录不存在。</source>
        <translation>指定给 MPEG 文件的目录不存在。</translation>
    </message>
    <message>
        <source>在继续之前请为 MP4 视频指定一个有效的输出文件名。</source>
        <translation>在继续之前请为 MP4 视频指定一个有效的输出文件名。</translation>
    </message>
    <message>
        <source>在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。</source>
        <translation>在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。</translation>
    </message>
    <message>
        <source>保存视频 CD 映像文件</source>
        <translation>保存视频 CD 映像文件</translation>
    </message>
    <message>
        <source>CUE/BIN 文件 (*.bin)|*.bin</source>
        <translation>CUE/BIN 文件 (*.bin)|*.bin</translation>
    </message>
    <message>
        <source>选择 MPEG 文件的输出文件夹</source>
        <translation>选择 MPEG 文件的输出文件夹</translation>
    </message>
    <message>
        <source>保存 MP4 视频文件</source>
        <translation>保存 MP4 视频文件</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)|*.mp4</source>
        <translation>MP4 视频 (*.mp4)|*.mp4</translation>
    </message>
    <message>
        <source>打开视频 CD 映像文件</source>
        <translation>打开视频 CD 映像文件</translation>
    </message>
    <message>
        <source>CUE/BIN 文件 (*.cue)|*.cue</source>
        <translation>CUE/BIN 文件 (*.cue)|*.cue</translation>
    </message>
    <message>
        <source>请把应用程序日志保存为一个文本文件。本程序没有设置技术支持的电子邮件地址（设置项 SupportMailAddress），请把这个文件附在你的问题报告中。</source>
        <translation>请把应用程序日志保存为一个文本文件。本程序没有设置技术支持的电子邮件地址（设置项 SupportMailAddress），请把这个文件附在你的问题报告中。</translation>
    </message>
    <message>
        <source>请把应用程序日志保存为一个文本文件，然后把它作为附件用电子邮件发送到 %1。</source>
        <translation>请把应用程序日志保存为一个文本文件，然后把它作为附件用电子邮件发送到 %1。</translation>
    </message>
    <message>
        <source>保存应用程序日志到一个文本文件。</source>
        <translation>保存应用程序日志到一个文本文件。</translation>
    </message>
    <message>
        <source>日志文件 (*.txt)|*.txt</source>
        <translation>日志文件 (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>无法保存日志文件 “%1”。</source>
        <translation>无法保存日志文件 “%1”。</translation>
    </message>
    <message>
        <source>请附上日志文件 %1。</source>
        <translation>请附上日志文件 %1。</translation>
    </message>
    <message>
        <source>%1 Bug 报告</source>
        <translation>%1 Bug 报告</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProPhotoEditor</name>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>必须指定包含文件格式的扩展名。</source>
        <translation>必须指定包含文件格式的扩展名。</translation>
    </message>
    <message>
        <source>图像未保存，保存吗？</source>
        <translation>图像未保存，保存吗？</translation>
    </message>
    <message>
        <source>请先选择鼠标模式“选择”，再在图像上拖出要保留的区域。</source>
        <translation>请先选择鼠标模式“选择”，再在图像上拖出要保留的区域。</translation>
    </message>
    <message>
        <source>复制选区到剪贴板吗？</source>
        <translation>复制选区到剪贴板吗？</translation>
    </message>
    <message>
        <source>“%1”不是有效的整数。</source>
        <translation>“%1”不是有效的整数。</translation>
    </message>
    <message>
        <source>“%1”不是有效的数值。</source>
        <translation>“%1”不是有效的数值。</translation>
    </message>
    <message>
        <source>照片编辑器</source>
        <translation>照片编辑器</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>值</source>
        <translation>值</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>细节</source>
        <translation>细节</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>打印(&amp;O)...</source>
        <translation>打印(&amp;O)...</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>编辑(&amp;D)</source>
        <translation>编辑(&amp;D)</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴新图像(&amp;P)</source>
        <translation>粘贴新图像(&amp;P)</translation>
    </message>
    <message>
        <source>复制选区(&amp;O)</source>
        <translation>复制选区(&amp;O)</translation>
    </message>
    <message>
        <source>粘贴到选区(&amp;I)</source>
        <translation>粘贴到选区(&amp;I)</translation>
    </message>
    <message>
        <source>裁剪选区(&amp;R)</source>
        <translation>裁剪选区(&amp;R)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>反混淆(&amp;I)</source>
        <translation>反混淆(&amp;I)</translation>
    </message>
    <message>
        <source>居中(&amp;C)</source>
        <translation>居中(&amp;C)</translation>
    </message>
    <message>
        <source>鼠标模式(&amp;M)</source>
        <translation>鼠标模式(&amp;M)</translation>
    </message>
    <message>
        <source>拖放(&amp;D)</source>
        <translation>拖放(&amp;D)</translation>
    </message>
    <message>
        <source>快速选择(&amp;Q)</source>
        <translation>快速选择(&amp;Q)</translation>
    </message>
    <message>
        <source>选择(&amp;S)</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>整个页面(&amp;F)</source>
        <translation>整个页面(&amp;F)</translation>
    </message>
    <message>
        <source>适合宽度(&amp;W)</source>
        <translation>适合宽度(&amp;W)</translation>
    </message>
    <message>
        <source>适合高度(&amp;H)</source>
        <translation>适合高度(&amp;H)</translation>
    </message>
    <message>
        <source>适合页面(&amp;P)</source>
        <translation>适合页面(&amp;P)</translation>
    </message>
    <message>
        <source>动画(&amp;N)</source>
        <translation>动画(&amp;N)</translation>
    </message>
    <message>
        <source>图像(&amp;I)</source>
        <translation>图像(&amp;I)</translation>
    </message>
    <message>
        <source>旋转(&amp;R)</source>
        <translation>旋转(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;90  度</source>
        <translation>&amp;90  度</translation>
    </message>
    <message>
        <source>&amp;180 度</source>
        <translation>&amp;180 度</translation>
    </message>
    <message>
        <source>270 度</source>
        <translation>270 度</translation>
    </message>
    <message>
        <source>任意(&amp;A)</source>
        <translation>任意(&amp;A)</translation>
    </message>
    <message>
        <source>翻转(&amp;F)</source>
        <translation>翻转(&amp;F)</translation>
    </message>
    <message>
        <source>水平(&amp;H)</source>
        <translation>水平(&amp;H)</translation>
    </message>
    <message>
        <source>垂直(&amp;V)</source>
        <translation>垂直(&amp;V)</translation>
    </message>
    <message>
        <source>反相(&amp;N)</source>
        <translation>反相(&amp;N)</translation>
    </message>
    <message>
        <source>裁剪(&amp;C)...</source>
        <translation>裁剪(&amp;C)...</translation>
    </message>
    <message>
        <source>锐化(&amp;S)</source>
        <translation>锐化(&amp;S)</translation>
    </message>
    <message>
        <source>平滑(&amp;N)</source>
        <translation>平滑(&amp;N)</translation>
    </message>
    <message>
        <source>亮度(&amp;B)</source>
        <translation>亮度(&amp;B)</translation>
    </message>
    <message>
        <source>增加(&amp;I)</source>
        <translation>增加(&amp;I)</translation>
    </message>
    <message>
        <source>减少(&amp;D)</source>
        <translation>减少(&amp;D)</translation>
    </message>
    <message>
        <source>对照度(&amp;C)</source>
        <translation>对照度(&amp;C)</translation>
    </message>
    <message>
        <source>边缘侦测(&amp;D)</source>
        <translation>边缘侦测(&amp;D)</translation>
    </message>
    <message>
        <source>浮雕(&amp;E)</source>
        <translation>浮雕(&amp;E)</translation>
    </message>
    <message>
        <source>伽玛度(&amp;G)...</source>
        <translation>伽玛度(&amp;G)...</translation>
    </message>
    <message>
        <source>转换到灰度(&amp;Y)</source>
        <translation>转换到灰度(&amp;Y)</translation>
    </message>
    <message>
        <source>格式转换(&amp;O)...</source>
        <translation>格式转换(&amp;O)...</translation>
    </message>
    <message>
        <source>调整大小(&amp;Z)...</source>
        <translation>调整大小(&amp;Z)...</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>拖放</source>
        <translation>拖放</translation>
    </message>
    <message>
        <source>复制选区</source>
        <translation>复制选区</translation>
    </message>
    <message>
        <source>实际大小</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>适合页面</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>左转 90 度</source>
        <translation>左转 90 度</translation>
    </message>
    <message>
        <source>右转 90 度</source>
        <translation>右转 90 度</translation>
    </message>
    <message>
        <source>缩放(&amp;Z)</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>伽玛值 (0.1 - 7.0)</source>
        <translation>伽玛值 (0.1 - 7.0)</translation>
    </message>
    <message>
        <source>推荐使用格式转换操作转换到 16 或 256 色
调整大小操作将不执行颜色优化。</source>
        <translation>推荐使用格式转换操作转换到 16 或 256 色
调整大小操作将不执行颜色优化。</translation>
    </message>
    <message>
        <source>无法开始打印。</source>
        <translation>无法开始打印。</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>文件包含 %1 图像。
注意动画，所有图像
必须载入到内在中。
载入所有图像到内在吗？</source>
        <translation>文件包含 %1 图像。
注意动画，所有图像
必须载入到内在中。
载入所有图像到内在吗？</translation>
    </message>
    <message>
        <source>文件 %1 存在。
 覆盖吗？</source>
        <translation>文件 %1 存在。
 覆盖吗？</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmProPreview</name>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>注意: 视频和音频可能与实际硬盘中播放不同步。</source>
        <translation>注意: 视频和音频可能与实际硬盘中播放不同步。</translation>
    </message>
    <message>
        <source>主菜单</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>vistrola::TfrmRearrage</name>
    <message>
        <source>重排相册</source>
        <translation>重排相册</translation>
    </message>
    <message>
        <source>相册列表(&amp;A):</source>
        <translation>相册列表(&amp;A):</translation>
    </message>
    <message>
        <source>向上移动</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>向下移动</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
</TS>

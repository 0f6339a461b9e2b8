<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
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
</TS>

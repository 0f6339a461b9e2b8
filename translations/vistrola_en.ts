<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>

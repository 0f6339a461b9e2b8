#pragma once
// Where a printed picture goes on the page, for the print modes of the editor's print options,
// and drawing it there. Works on any paint device (a printer, a PDF writer).

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace vistrola {

// Numbered as the print options dialog numbers them.
enum class PrintMode {
    ActualSize = 0,     // the picture's own size from its resolution
    FullPage = 1,       // as large as the page allows, proportions kept
    GivenWidth = 2,     // the given width, proportions kept
    GivenHeight = 3,    // the given height, proportions kept
    GivenWidthHeight = 4,
    StretchToPage = 5,  // the whole page, proportions ignored
};

struct PrintOptions {
    PrintMode mode = PrintMode::FullPage;
    double widthInches = 5;
    double heightInches = 3;
};

// Landscape when the picture is wider than tall; with a given width and height, when the width is
// the larger.
bool PrintLandscape(const PrintOptions &options, QSize imageSize);

// The picture's rectangle in device pixels, centred in `page` (the printable area, in device
// pixels, of a device of dpiX x dpiY). A picture without a resolution counts as 96 dots per inch.
QRectF PrintPlacement(const PrintOptions &options, const QImage &image, const QRectF &page, double dpiX, double dpiY);

// Draws the picture into `target` (smoothly scaled).
void PaintPrintPage(QPainter &painter, const QImage &image, const QRectF &target);

} // namespace vistrola

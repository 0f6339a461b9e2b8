#include "app/promain.h"

#include "model/utilfuncs.h"

namespace vistrola {

TfrmProMain::TfrmProMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmProMain"));
    setWindowTitle(QStringLiteral("Vistrola 专业版 %1").arg(VersionText()));
}

} // namespace vistrola

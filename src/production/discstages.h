#pragma once
// The stages of a production run around the albums: the disc menu pages before them and the
// VCD/SVCD image after them. They run on the run's worker thread, report through the run's
// display and stop at its cancel flag.

#include "production/disc.h"
#include "production/jobtypes.h"
#include "production/productionrun.h"

#include "model/trtext.h"

#include <QString>

namespace vistrola {

// Status, step and message texts of the two stages.
inline const TrText kMenuStageStatus{"Production", QT_TRANSLATE_NOOP("Production", "正在生成磁盘菜单 ...")};
inline const TrText kMenuFailed{"Production", QT_TRANSLATE_NOOP("Production", "创建磁盘菜单失败。")};
inline const TrText kImageStageStatus{"Production", QT_TRANSLATE_NOOP("Production", "正在创建 VCD 映像文件 ....")};
inline const TrText kImageFailedPrefix{"Production", QT_TRANSLATE_NOOP("Production", "创建 VCD 映像文件失败: ")};
inline const TrText kImageBuilderErrorPrefix{"Production", QT_TRANSLATE_NOOP("Production", "抱歉，创建 CD 映射文件时发生错误: ")};
// "Your digital photos have been converted to a video image file '" + file + "'."
QString ImageDoneText(const QString &binPath);

// Where a run writes its image: the user's file when converting to an image file, the work
// folder's videocd.bin when the image is to be burnt.
QString DiscImagePath(const ProductionSettings &settings, const QString &workFolder);
// The disc choices of a run.
DiscOptions DiscOptionsOf(const ProductionSettings &settings, const QString &workFolder);

class DiscStages : public ProductionStages {
public:
    // Every menu page p as "vst_menu_p.mpg" (made whether or not the disc has a menu).
    bool MakeMenu(ProductionRun &run) override;
    // The disc described to the image builder and written as a CUE/BIN pair.
    bool BuildDiscImage(ProductionRun &run) override;
    // Burning is the burn stage's own; these stages only say that it is missing. A burning
    // stage derives from this class and replaces Burn and ClockTick.
    bool Burn(ProductionRun &run) override;

    // Page p (from 0): its still video "vst_menu_p.m1v" and program stream "vst_menu_p.mpg".
    // False after a reported failure or a cancel.
    bool MakeMenuPage(ProductionRun &run, int p);
};

} // namespace vistrola

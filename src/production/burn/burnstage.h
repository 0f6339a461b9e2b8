#pragma once
// The burn stage of a production run: the image the run made (or the user's existing image) is
// read and checked, then written to a CD by the chosen writer, with the retry question after a
// failed start, a test write proposed after a failed write, and eject after a good burn. The
// one-second clock moves the bars by the writer's byte counters.

#include "production/burn/discwriter.h"
#include "production/discstages.h"

#include <atomic>
#include <cstdint>

namespace vistrola {

inline const TrText kBurnStatus{"Burn", QT_TRANSLATE_NOOP("Burn", "正在刻录视频 CD ....")};
inline const TrText kBurnerUnavailable{"Burn", QT_TRANSLATE_NOOP("Burn", "初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。")};
inline const TrText kBurnStartFailed{"Burn", QT_TRANSLATE_NOOP("Burn", "刻录 CD 失败。请确认你已经在你的 CD-RW 驱动器中插入了一张空白 CD。你想要重试吗？")};
inline const TrText kBurnWriteFailed{"Burn", QT_TRANSLATE_NOOP("Burn", "抱歉。在刻录 CD 时发生错误。请用其它刻录速度和写入方法重新刻录。如果这个问题仍然存在，请单击“报告 bug...”按钮把有并这个问题的日志文件发送给我们。")};
inline const TrText kBurnDone{"Burn", QT_TRANSLATE_NOOP("Burn", "恭喜! 你的照片 VCD 已经顺利创建。")};
// "Cannot load the CUE/bin image file '" + image + "'."
QString BurnLoadFailedText(const QString &cueFile);

// The cue sheet a run burns: the user's for an existing image, else the one the run wrote.
QString BurnImageCue(const ProductionSettings &settings, const QString &workFolder);

class BurnStages : public DiscStages {
public:
    explicit BurnStages(DiscWriterFactory writers = WriterFor);

    bool Burn(ProductionRun &run) override;
    void ClockTick(const ClockSnapshot &clock, RunDisplay &display) override;
    // True while the writer is writing a real disc (not a test write): stopping now leaves the
    // disc unusable. Safe to read from any thread.
    bool discWriting() const { return discWriting_; }

private:
    enum class Attempt { Done, Retry, Stopped };
    Attempt BurnOnce(ProductionRun &run, const QString &cueFile);

    DiscWriterFactory writers_;
    // The writer's byte counters, read by the clock on the job's thread; 0 bytes to write while
    // no burn is running.
    std::atomic<std::int64_t> written_{0};
    std::atomic<std::int64_t> toWrite_{0};
    std::atomic<bool> discWriting_{false};
};

} // namespace vistrola

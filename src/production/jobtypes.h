#pragma once
// What a production run is asked to do, and what it shows while it runs.

#include "model/result.h"
#include "production/burn/discwriter.h"
#include "production/discformat.h"
#include "production/videoformat.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrola {

// The operations of the wizard's first page.
enum class Operation {
    BurnCurrentProject,     // menu, albums, image into the work folder, burning
    TransferCurrentProject, // menu, albums, image into the user's file
    TransferMPEG,           // albums, copied to a folder
    BurnExistingFile,       // burning of a chosen cue sheet
    ExportVideo,            // the albums as one HD MP4 file
};

// Where a run is on its road: the run's `Stage`. The worker writes it and the job's clock reads it.
enum class RunStage { None = 0, Menu = 1, Albums = 2, Image = 3, Burning = 4 };

struct ProductionSettings {
    Operation operation = Operation::TransferMPEG;
    DiscMode mode = DiscMode::Vcd;
    TvStandard tv = TvStandard::Pal;
    AdvancedOptions advanced;
    QString mpegFolder;    // MPEG export: the folder, ending with "/"
    QString imageFile;     // image operation: the user's .bin file
    QString existingImage; // burning an existing image: its .cue file
    QString cdLabel;
    bool storePhotos = true;
    // Burner settings: the writer (a drive's device, or "file:PATH"), WriteSpeed (0 = the
    // highest, see SpeedValue), the write method, a test write only, and ejecting after a good burn.
    QString writerDevice;
    int writeSpeed = 0;
    WriteMethod writeMethod = WriteMethod::wmTAO;
    bool testOnly = false;
    bool ejectAfterBurn = true;
    // The work files stay after a successful run (they are always kept after a failure, to look
    // at, and replaced by the next run).
    bool keepWorkFiles = false;
    // HD video export: the MP4 file, its frame size and rate, and the one album it holds (-1:
    // every album, in order).
    QString videoFile;
    VideoSize videoSize = VideoSize::P1080;
    int videoFps = 25;
    int videoAlbum = -1;
    // The seed of the random transitions (vistrola-make --seed): each album's walk starts from
    // AlbumRandomSeed(album, randomSeed), so the same seed gives the same streams in every run.
    // Unset, the transitions are drawn from the clock-seeded generator, other ones in each run.
    std::optional<std::uint32_t> randomSeed;
};

// The steps of the wizard's last page, in display order.
enum Step {
    kStepMenu,    // lblStep1  "生成磁盘菜单。"
    kStepAlbum,   // lblStep2  "制造相册视频。"
    kStepPhotos,  // lblStep21 "预处理照片。"
    kStepAudio,   // lblStep22 "预处理音频。"
    kStepCdAudio, // lblStep23 "准备 CD 音频。"
    kStepMux,     // lblStep24 "多元视频和音频。"
    kStepImage,   // lblStep3  "创建视频 CD 映像。"
    kStepBurn,    // lblStep4  "刻录视频 CD。"
    kStepCount
};

enum class StepIcon { None, Sign, Yes }; // none, in progress (imgSign), done (imgYes)

struct StepView {
    QString text;
    bool bold = false;
    bool enabled = true;
    StepIcon icon = StepIcon::None;

    bool operator==(const StepView &) const = default;
};

// The default label text of a step and its control name ("lblStep21", ...).
QString DefaultStepText(int step);
QString StepControlName(int step);

// A message the run shows to the user (a message box in the window, a line on a terminal).
struct JobMessage {
    enum Icon { Error, Information, Warning };
    Icon icon = Error;
    QString caption; // "Vistrola 专业版" unless the message says otherwise
    QString text;    // the user-visible text
    QString detail;  // the technical reason, when there is one
    bool failure = false; // the run ends failed with this message, whatever its icon
};

// A question the run asks and waits for (a message box with buttons in the window, a prompt on a
// terminal). A run cancelled while it waits takes Cancel.
struct JobQuestion {
    enum Answer { Retry, Cancel };
    JobMessage message;
    QList<Answer> answers{Retry, Cancel};
};

} // namespace vistrola

Q_DECLARE_METATYPE(vistrola::StepView)
Q_DECLARE_METATYPE(vistrola::JobMessage)
Q_DECLARE_METATYPE(vistrola::JobQuestion)
Q_DECLARE_METATYPE(vistrola::OpResult)

/*
 * Builds the four pages of the production wizard and the small helpers they share. Each
 * constructor creates its controls as public, object-named members, sets their defaults and lays
 * them out; the owning window reads and enables them. The getters turn the pages' radio groups
 * into Operation, WriteMethod, DiscMode and TvStandard values. The progress page turns step views,
 * status text, counts and times into labels and bars. An event filter makes the TV-standards text
 * act as a link, and a label class cuts long step and status texts to fit while keeping the full
 * text in a tool tip.
 */
#include "production/ui/wizardpages.h"

#include "widgets/appsetup.h"
#include "widgets/pagecontrols.h"

#include <QCoreApplication>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vistrola {

namespace {

// The bold title at the top of each page.
QLabel *pageTitle(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    // The title is 15% larger than the label's default font: a 9 pt font becomes 10.35 pt.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    return l;
}

QLabel *wrappedLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// A one-line label that never widens the window: a text longer than its room (a long album or
// file name) is cut with "…" and shown whole in its tool tip. Bold text keeps its height.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(const QString &text, QWidget *parent) : QLabel(parent)
    {
        // The Ignored horizontal policy lets the layout give the label any width, even less than
        // its text needs; elide() shortens the text to match.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QFont bold = font();
        bold.setBold(true);
        // The height comes from a bold copy of the font, so a step that showStep turns bold does
        // not make its row grow and shift the rows below it.
        setMinimumHeight(QFontMetrics(bold).height());
        setFullText(text);
    }
    void setFullText(const QString &text)
    {
        // full_ always keeps the untruncated text, while text() holds only what currently fits.
        full_ = text;
        elide();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Each resize elides again from full_, so widening the label later shows more of the text.
        elide();
    }
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        // Bolding a step arrives here as a font change; wider glyphs need fewer characters, so the
        // text is elided again.
        if (event->type() == QEvent::FontChange)
            elide();
    }

private:
    void elide()
    {
        // Before the first layout the label has no width yet: show the whole text.
        const int room = width() > 1 ? width() : QWIDGETSIZE_MAX;
        const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, room);
        if (shown != text())
            setText(shown);
        // The tool tip is cleared whenever the whole text fits, so it appears only when something
        // was cut.
        setToolTip(shown == full_ ? QString() : full_);
    }

    QString full_;
};

void setElidedText(QLabel *label, const QString &text)
{
    // For a plain QLabel the cast yields null and the text is set unchanged, without elision.
    if (auto *e = dynamic_cast<ElidedLabel *>(label))
        e->setFullText(text);
    else
        label->setText(text);
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &text)
{
    return named(new QRadioButton(text, parent), name);
}

// A file or folder name box with its browse button inside, indented under its operation.
QLineEdit *nameEdit(QWidget *parent, const char *name, QAction *&browse, bool folder)
{
    auto *e = named(new QLineEdit(parent), name);
    browse = e->addAction(folder ? ThemeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon)
                                 : ThemeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton),
                          QLineEdit::TrailingPosition);
    // The action's object name is derived from the edit's, so "txtOutputFile" gives
    // "actOutputFile".
    browse->setObjectName(QString::fromLatin1(name).replace(QStringLiteral("txt"), QStringLiteral("act")));
    browse->setToolTip(folder ? QCoreApplication::translate("Wizard", "浏览文件夹...") : QCoreApplication::translate("Wizard", "浏览文件..."));
    // The action pointer is handed back through browse so the caller can connect its trigger.
    return e;
}

QHBoxLayout *indented(QWidget *w)
{
    auto *row = new QHBoxLayout;
    // 24 pixels of space indent the box under its radio button, and stretch 1 gives the box the
    // rest of the row.
    row->addSpacing(24);
    row->addWidget(w, 1);
    return row;
}

} // namespace

// ---- page 1 ----------------------------------------------------------------------------------

TOperationPage::TOperationPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabOperation"));
    rdbBurnCurProject = radio(this, "rdbBurnCurProject", tr("刻录当前方案到一个视频 CD。"));
    rdbTransferCurProject = radio(this, "rdbTransferCurProject", tr("转换当前方案到一个新的视频 CD 映像文件稍后进行刻录。"));
    rdbTransferMPEG = radio(this, "rdbTransferMPEG", tr("转换所有照片为 MPEG 文件到下列文件夹:"));
    rdbBurnExistingFile = radio(this, "rdbBurnExistingFile", tr("刻录一个现有的视频 CD 图像文件到 CD。"));
    rdbExportVideo = radio(this, "rdbExportVideo", tr("转换当前方案为一个高清 MP4 视频文件:"));
    // The group keeps the five operation buttons mutually exclusive.
    group_ = new QButtonGroup(this);
    for (auto *b : {rdbBurnCurProject, rdbTransferCurProject, rdbTransferMPEG, rdbBurnExistingFile, rdbExportVideo}) {
        group_->addButton(b);
        // clicked is emitted only for user clicks, not for setChecked in setOperation, so
        // operationClicked reports the user's choices only.
        connect(b, &QRadioButton::clicked, this, &TOperationPage::operationClicked);
    }
    txtOutputFile = nameEdit(this, "txtOutputFile", actOutputFile, false);
    txtMPEGDirectory = nameEdit(this, "txtMPEGDirectory", actMPEGDirectory, true);
    txtExistingFile = nameEdit(this, "txtExistingFile", actExistingFile, false);
    txtVideoFile = nameEdit(this, "txtVideoFile", actVideoFile, false);
    cmbVideoSize = named(new QComboBox(this), "cmbVideoSize");
    // Sizes are listed largest first; each item stores its VideoSize as int data, which
    // videoSize() converts back.
    for (VideoSize size : {VideoSize::P2160, VideoSize::P1080, VideoSize::P720, VideoSize::P480})
        cmbVideoSize->addItem(QStringLiteral("%1 (%2 × %3)").arg(VideoSizeName(size)).arg(VideoWidth(size)).arg(VideoHeight(size)),
                              int(size));
    // Index 1 makes P1080 the default size.
    cmbVideoSize->setCurrentIndex(1);

    // The note stays hidden until the window decides to show it; word wrap keeps the long text
    // from widening the page.
    lblNoBurner = named(wrappedLabel(this, tr("注意: Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。如果你想刻录照版 VCD，你需要先将当前方案转换到一个 "
        "CUE/BIN VCD 映像，然后使用 Nero 5.5+ 刻录这个映像到最终 CD。")), "lblNoBurner");
    QPalette warn = lblNoBurner->palette();
    // The WindowText role colours the note's text dark red.
    warn.setColor(QPalette::WindowText, QColor(0xA0, 0x10, 0x10));
    lblNoBurner->setPalette(warn);
    lblNoBurner->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, tr("1. 操作类型:")));
    layout->addSpacing(6);
    layout->addWidget(rdbBurnCurProject);
    layout->addWidget(rdbTransferCurProject);
    layout->addLayout(indented(txtOutputFile));
    layout->addWidget(rdbTransferMPEG);
    layout->addLayout(indented(txtMPEGDirectory));
    layout->addWidget(rdbBurnExistingFile);
    layout->addLayout(indented(txtExistingFile));
    layout->addWidget(rdbExportVideo);
    QHBoxLayout *videoRow = indented(txtVideoFile);
    // The size combo sits on the export row after the indented file box, which takes the spare
    // width.
    videoRow->addWidget(cmbVideoSize);
    layout->addLayout(videoRow);
    layout->addSpacing(8);
    layout->addWidget(lblNoBurner);
    layout->addStretch(1);
}

QRadioButton *TOperationPage::button(Operation operation) const
{
    switch (operation) {
    case Operation::BurnCurrentProject: return rdbBurnCurProject;
    case Operation::TransferCurrentProject: return rdbTransferCurProject;
    case Operation::TransferMPEG: return rdbTransferMPEG;
    case Operation::BurnExistingFile: return rdbBurnExistingFile;
    case Operation::ExportVideo: return rdbExportVideo;
    }
    // Reached only for a value outside the enum; it then falls back to the
    // transfer-current-project button.
    return rdbTransferCurProject;
}

Operation TOperationPage::operation() const
{
    // The operations are tried in page order and the first checked button wins; with no button
    // checked, TransferCurrentProject is reported.
    for (Operation op : {Operation::BurnCurrentProject, Operation::TransferCurrentProject, Operation::TransferMPEG,
                         Operation::BurnExistingFile, Operation::ExportVideo})
        if (button(op)->isChecked())
            return op;
    return Operation::TransferCurrentProject;
}

VideoSize TOperationPage::videoSize() const
{
    // Reads back the int stored with the selected item when the combo was filled.
    return VideoSize(cmbVideoSize->currentData().toInt());
}

void TOperationPage::setOperation(Operation operation)
{
    // Checking a button in the exclusive group unchecks the others; no clicked signal is emitted.
    button(operation)->setChecked(true);
}

// ---- page 2 ----------------------------------------------------------------------------------

TBurnerPage::TBurnerPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBurner"));
    cmbCDWriter = named(new QComboBox(this), "cmbCDWriter");
    // With a minimum contents length of 28 characters, the writer combo neither grows with a long
    // writer name nor shrinks below that width.
    cmbCDWriter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbCDWriter->setMinimumContentsLength(28);
    cmbSpeed = named(new QComboBox(this), "cmbSpeed");
    rdbDAO = radio(this, "rdbDAO", tr("一次性磁盘"));
    rdbSAO = radio(this, "rdbSAO", tr("一次性会话"));
    rdbTAO = radio(this, "rdbTAO", tr("一次性音轨"));
    // TAO is the default write method; the button group keeps the three methods exclusive.
    rdbTAO->setChecked(true);
    auto *methods = new QButtonGroup(this);
    auto *methodRow = new QHBoxLayout;
    for (auto *b : {rdbDAO, rdbSAO, rdbTAO}) {
        methods->addButton(b);
        methodRow->addWidget(b);
    }
    methodRow->addStretch(1);
    txtCDLabel = named(new QLineEdit(this), "txtCDLabel");
    chkStorePhoto = named(new QCheckBox(tr("在 CD 中贮存原始照片文件。"), this), "chkStorePhoto");
    // Storing the original photos is on by default; the test write starts off.
    chkStorePhoto->setChecked(true);
    chkTestOnly = named(new QCheckBox(tr("我只想测试一个我的刻录机。"), this), "chkTestOnly");

    auto *form = new QFormLayout;
    form->addRow(tr("CD 刻录机:"), cmbCDWriter);
    form->addRow(tr("写入速度:"), cmbSpeed);
    // A whole layout is used as the field, putting the three method buttons on one row.
    form->addRow(tr("写入方法:"), methodRow);
    form->addRow(tr("CD 标签:"), txtCDLabel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, tr("2. 刻录设置")));
    layout->addSpacing(6);
    layout->addLayout(form);
    layout->addWidget(chkStorePhoto);
    layout->addWidget(chkTestOnly);
    layout->addSpacing(8);
    layout->addWidget(wrappedLabel(this, tr("注意: 如果你在刻录 CD 时有问题，请用其它写入方法或较低的写入速度重试。如果你选择了“在 CD  中贮存原始照片文件”选项，"
        "请确认你导入的所有照片文件名是有效的。在这里，不能包含任何特殊字符或空格。")));
    layout->addStretch(1);
}

WriteMethod TBurnerPage::writeMethod() const
{
    // DAO and SAO are tested first; anything else, including no checked button, reads as TAO.
    if (rdbDAO->isChecked())
        return WriteMethod::wmDAO;
    if (rdbSAO->isChecked())
        return WriteMethod::wmSAO;
    return WriteMethod::wmTAO;
}

// ---- page 3 ----------------------------------------------------------------------------------

TOutputPage::TOutputPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabOutput"));
    rdbVCD = radio(this, "rdbVCD", tr("带转换效果和背景音乐的 VCD。"));
    rdbSVCD = radio(this, "rdbSVCD", tr("带转换效果和背景音乐的 SVCD。"));
    rdbVCDStills = radio(this, "rdbVCDStills", tr("高质量 VCD (无转换效果和背景音乐，快速)。"));
    rdbSVCDStills = radio(this, "rdbSVCDStills", tr("高质量 SVCD (无转换效果和背景音频，快速)。"));
    rdbVCD->setChecked(true);
    auto *formats = new QButtonGroup(this);
    for (auto *b : {rdbVCD, rdbSVCD, rdbVCDStills, rdbSVCDStills})
        formats->addButton(b);
    btnAdvancedOptions = named(new QPushButton(tr("高级选项..."), this), "btnAdvancedOptions");

    grpTvStandard = named(new QGroupBox(tr("TV 标准:"), this), "grpTvStandard");
    // PAL and NTSC are children of the group box, so disabling grpTvStandard also disables them
    // and Label16.
    rdbPAL = radio(grpTvStandard, "rdbPAL", QStringLiteral("PAL"));
    rdbNTSC = radio(grpTvStandard, "rdbNTSC", QStringLiteral("NTSC"));
    rdbPAL->setChecked(true);
    Label16 = named(wrappedLabel(grpTvStandard, tr("PAL 格式通常在欧洲较为常用， NTSC 格式通常在美国较为常用。要查阅你的国家支持的标准，请单击这里在线查阅全球视频标准列表。")),
        "Label16");
    QPalette link = Label16->palette();
    // Blue text and a pointing-hand cursor make the label look like a link; since it is plain
    // text, clicks are caught by the event filter installed below.
    link.setColor(QPalette::WindowText, QColor(Qt::blue));
    Label16->setPalette(link);
    Label16->setCursor(Qt::PointingHandCursor);
    Label16->installEventFilter(this);
    auto *tv = new QGridLayout(grpTvStandard);
    tv->addWidget(rdbPAL, 0, 0);
    tv->addWidget(rdbNTSC, 1, 0);
    // The label spans both rows of column 1, and that column takes all spare width.
    tv->addWidget(Label16, 0, 1, 2, 1);
    tv->setColumnStretch(1, 1);
    tv->setHorizontalSpacing(16);

    auto *tipRow = new QHBoxLayout;
    tipRow->addWidget(wrappedLabel(this, tr("提示: 如果你想获取高质量的输出，SVCD 是较佳选择。但是 SVCD 刻录进程可能需要较长时间，并且不被所有 VCD 播放设备支持。")), 1);
    tipRow->addWidget(btnAdvancedOptions, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, tr("3. 输出选项")));
    layout->addSpacing(6);
    for (auto *b : {rdbVCD, rdbSVCD, rdbVCDStills, rdbSVCDStills})
        layout->addWidget(b);
    layout->addSpacing(6);
    layout->addLayout(tipRow);
    layout->addWidget(grpTvStandard);
    layout->addStretch(1);
}

DiscMode TOutputPage::mode() const
{
    // Checked in page order; with none of the others checked, VCD is reported.
    if (rdbSVCD->isChecked())
        return DiscMode::Svcd;
    if (rdbVCDStills->isChecked())
        return DiscMode::VcdStills;
    if (rdbSVCDStills->isChecked())
        return DiscMode::SvcdStills;
    return DiscMode::Vcd;
}

TvStandard TOutputPage::tv() const
{
    // Anything but a checked NTSC button, including neither being checked, reads as PAL.
    return rdbNTSC->isChecked() ? TvStandard::Ntsc : TvStandard::Pal;
}

bool TOutputPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a release on Label16 while it is enabled counts; that event is consumed, and every
    // other event goes on to the base class.
    if (watched == Label16 && event->type() == QEvent::MouseButtonRelease && Label16->isEnabled()) {
        emit Label16Clicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- page 4 ----------------------------------------------------------------------------------

TProgressPage::TProgressPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabProgress"));
    auto *steps = new QGridLayout;
    steps->setHorizontalSpacing(6);
    steps->setVerticalSpacing(3);
    for (int i = 0; i < kStepCount; ++i) {
        // Steps from kStepPhotos through kStepMux, both inclusive, are the sub-steps.
        const bool sub = i >= kStepPhotos && i <= kStepMux;
        auto *icon = new QLabel(this);
        // The icon's object name replaces the first three characters of the step's control name
        // with "img".
        icon->setObjectName(QStringLiteral("img") + StepControlName(i).mid(3));
        icon->setFixedSize(16, 16);
        auto *label = new ElidedLabel(DefaultStepText(i), this);
        label->setObjectName(StepControlName(i));
        stepIcons[size_t(i)] = icon;
        stepLabels[size_t(i)] = label;
        // Sub-steps are indented by one icon's width.
        steps->addWidget(icon, i, sub ? 1 : 0);
        // A main step puts its icon in column 0 and its label across columns 1 and 2; a sub-step
        // moves its icon to column 1 and its label to column 2 alone.
        steps->addWidget(label, i, sub ? 2 : 1, 1, sub ? 1 : 2);
    }
    // Both icon columns keep 16 pixels even in rows that leave them empty, so the sub-step indent
    // always equals one icon.
    steps->setColumnMinimumWidth(0, 16);
    steps->setColumnMinimumWidth(1, 16);
    steps->setColumnStretch(2, 1);

    lblStatus = named(new ElidedLabel(tr("空闲"), this), "lblStatus");
    prbCurrent = named(new QProgressBar(this), "prbCurrent");
    prbTotal = named(new QProgressBar(this), "prbTotal");
    for (auto *bar : {prbCurrent, prbTotal}) {
        // Both bars start empty with no text; the total bar is then widened to 0–1000, the
        // per-mille scale that setTotal clamps to.
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    // The total bar counts in thousandths of the whole run.
    prbTotal->setRange(0, 1000);
    auto timeBox = [this](const char *name) {
        auto *l = named(new QLabel(QStringLiteral("00:00:00"), this), name);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        // The width fits "000:00:00" plus 12 pixels for the sunken frame, so a three-digit hour
        // count still fits the box.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000:00:00")) + 12);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    txtElapsedTime = timeBox("txtElapsedTime");
    txtRemainingTime = timeBox("txtRemainingTime");

    auto *bars = new QGridLayout;
    bars->addWidget(new QLabel(tr("状态:"), this), 0, 0);
    // The status spans columns 1 to 4, the same width as both bars.
    bars->addWidget(lblStatus, 0, 1, 1, 4);
    bars->addWidget(new QLabel(tr("当前:"), this), 1, 0);
    bars->addWidget(prbCurrent, 1, 1, 1, 4);
    bars->addWidget(new QLabel(tr("合计:"), this), 2, 0);
    bars->addWidget(prbTotal, 2, 1, 1, 4);
    bars->addWidget(new QLabel(tr("共用时间:"), this), 3, 0);
    bars->addWidget(txtElapsedTime, 3, 1);
    // Column 2 is the stretching gap, which pushes the remaining-time label and box to the right
    // edge.
    bars->addWidget(new QLabel(tr("剩余时间:"), this), 3, 3, Qt::AlignRight);
    bars->addWidget(txtRemainingTime, 3, 4);
    bars->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, tr("4. 刻录 CD")));
    layout->addSpacing(4);
    layout->addLayout(steps);
    layout->addSpacing(8);
    layout->addLayout(bars);
    layout->addStretch(1);
}

void TProgressPage::showStep(int step, const StepView &view)
{
    // A step outside 0..kStepCount-1 is ignored without any change.
    if (step < 0 || step >= kStepCount)
        return;
    QLabel *label = stepLabels[size_t(step)];
    // Step labels are ElidedLabels, so a long text is cut to fit and shown whole in the tool tip.
    setElidedText(label, view.text);
    QFont f = label->font();
    f.setBold(view.bold);
    // Setting the bold copy back raises a font change, which makes the ElidedLabel elide again at
    // the new glyph widths.
    label->setFont(f);
    label->setEnabled(view.enabled);
    QLabel *icon = stepIcons[size_t(step)];
    switch (view.icon) {
    // StepIcon::None clears the pixmap; the other two load their images from the application's
    // resources.
    case StepIcon::None: icon->clear(); break;
    case StepIcon::Sign: icon->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/step-sign.png"))); break;
    case StepIcon::Yes: icon->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/step-yes.png"))); break;
    }
    // The chosen icon is also kept as the int property "stepIcon" on the icon label.
    icon->setProperty("stepIcon", int(view.icon));
}

void TProgressPage::setStatus(const QString &text)
{
    setElidedText(lblStatus, text);
}

void TProgressPage::setCurrent(qint64 position, qint64 maximum)
{
    // A bar counts in int; burning counts kilobytes, which stay far below that.
    const int max = int(std::min<qint64>(std::max<qint64>(maximum, 1), std::numeric_limits<int>::max()));
    // The maximum is raised to at least 1 and capped at INT_MAX, so a zero maximum still gives a
    // valid range: maximum 0 and position 5 show a full bar at 1 of 1.
    prbCurrent->setRange(0, max);
    // The position is clamped into the bar's range, so a negative count shows empty and an
    // overshoot shows full.
    prbCurrent->setValue(int(std::clamp<qint64>(position, 0, max)));
}

void TProgressPage::setTotal(int position)
{
    // Values outside 0–1000 are clamped: 1200 shows a full bar and -5 an empty one.
    prbTotal->setValue(std::clamp(position, 0, 1000));
}

void TProgressPage::setTimes(const QString &elapsed, const QString &remaining)
{
    // Both times are shown exactly as given; the caller formats them.
    txtElapsedTime->setText(elapsed);
    txtRemainingTime->setText(remaining);
}

} // namespace vistrola

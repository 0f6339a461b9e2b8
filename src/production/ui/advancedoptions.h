#pragma once
// The advanced encoder options of the production wizard ("高级选项"): the quantisation factor and
// its maximum reduction, the 4x4 and 2x2 motion search reductions, the MPEG-2 interlace mode and
// noise reduction. It edits a copy; the wizard takes the values back only after "确定".

#include "production/discformat.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace vistrola {

class TfrmAdvancedOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAdvancedOptions(const AdvancedOptions &options, QWidget *parent = nullptr);

    // The values as the controls show them.
    AdvancedOptions options() const;

private:
    QSlider *rsdquantisation = nullptr, *rsdquantisationReduction = nullptr;
    QLabel *lblQuantisationValue = nullptr, *lblReductionValue = nullptr;
    QComboBox *cmb4x4 = nullptr, *cmb2x2 = nullptr, *cmbInterlace = nullptr;
    QCheckBox *chkNoiseReduction = nullptr;
};

} // namespace vistrola

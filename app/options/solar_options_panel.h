#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "app/options/option_panel.h"
#include "charts/solar/solar_overlay.h"

namespace klimora {

// " Options for  Picture 4": the variable and half-year of the solar chart
// and the temperature range of its legend. The controls show and change the
// solar chart's options record; the chart itself may move the range bars
// when it draws, after which ShowOptions brings the controls up to date. A
// half-year or range chosen here is drawn only by Apply (or the next load).
// Moving a range bar or editing a limit ticks "Keep these limits".
class SolarOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    SolarOptionsPanel(SolarOptions& options, QWidget* parent);

    // Shows the record's values in the controls.
    void ShowOptions();
    // Opening the panel keeps the record as it is; Cancel puts it back and
    // shows it, so that nothing chosen on the panel outlives a Cancel.
    void SaveOptions();
    void RestoreSavedOptions();

    QRadioButton* HalfOption(int index) const { return index == 0 ? firstHalf_ : secondHalf_; }
    QScrollBar* UpperBar() const { return upperBar_; }
    QScrollBar* LowerBar() const { return lowerBar_; }
    QLineEdit* UpperBox() const { return upperBox_; }
    QLineEdit* LowerBox() const { return lowerBox_; }
    QCheckBox* HandSetBox() const { return handSet_; }

private:
    void BuildVariableChoice();
    void BuildHalfChoice();
    void BuildRangeControls();
    void ConnectRangeControls();
    // A limit typed into a text box is one the user set: it is kept.
    void KeepEditedLimits();

    SolarOptions& options_;
    SolarOptions saved_;

    QRadioButton* firstHalf_ = nullptr;
    QRadioButton* secondHalf_ = nullptr;
    QScrollBar* upperBar_ = nullptr;
    QScrollBar* lowerBar_ = nullptr;
    QLineEdit* upperBox_ = nullptr;
    QLineEdit* lowerBox_ = nullptr;
    QCheckBox* handSet_ = nullptr;
};

}  // namespace klimora

#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "app/option_panel.h"

namespace klimora {

// " Options for  Picture 4": the variable and half-year of the solar chart
// and the temperature range of its legend.
class SolarOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit SolarOptionsPanel(QWidget* parent);

    // 1 for "December to June", 2 for "June to December", as selected.
    int SelectedHalf() const { return secondHalf_->isChecked() ? 2 : 1; }

    QRadioButton* HalfOption(int index) const { return index == 0 ? firstHalf_ : secondHalf_; }
    QScrollBar* UpperBar() const { return upperBar_; }
    QScrollBar* LowerBar() const { return lowerBar_; }
    QLineEdit* UpperBox() const { return upperBox_; }
    QLineEdit* LowerBox() const { return lowerBox_; }
    QCheckBox* HandSetBox() const { return handSet_; }

signals:
    // A half-year option was clicked: 1 or 2.
    void HalfClicked(int half);

private:
    void BuildVariableChoice();
    void BuildHalfChoice();
    void BuildRangeControls();

    QRadioButton* firstHalf_ = nullptr;
    QRadioButton* secondHalf_ = nullptr;
    QScrollBar* upperBar_ = nullptr;
    QScrollBar* lowerBar_ = nullptr;
    QLineEdit* upperBox_ = nullptr;
    QLineEdit* lowerBox_ = nullptr;
    QCheckBox* handSet_ = nullptr;
};

}  // namespace klimora

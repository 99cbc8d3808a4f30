#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "app/options/option_panel.h"
#include "loaders/chart_set.h"

namespace klimora {

// " Options for Picture 2": which chart panel 1 shows.
class MonthlyOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    static constexpr int kOptionCount = 6;
    static constexpr int kLabelCount = 7;

    explicit MonthlyOptionsPanel(QWidget* parent);

    PanelOneChart Selected() const;
    void Select(int option);
    // The last option the user clicked, kept across "Import file".
    int LastChosen() const { return lastChosen_; }
    // The three daily-range charts need hourly irradiance, which a database
    // year lacks: they are disabled after a station load.
    void SetDailyChartsEnabled(bool enabled);

    QRadioButton* Option(int index) const { return options_[index]; }
    // Colours the world map's stations by their annual mean temperature
    // instead of their leading strategy.
    QCheckBox* MapByTemperature() const { return mapByTemperature_; }
    ClickableLabel* Label(int index) const { return labels_[index]; }

private:
    QButtonGroup* group_;
    std::array<QRadioButton*, kOptionCount> options_{};
    std::array<ClickableLabel*, kLabelCount> labels_{};
    QCheckBox* mapByTemperature_;
    int lastChosen_ = 0;

signals:
    // The selected option changed, by a click or by a label.
    void SelectionChanged(PanelOneChart chart);
};

}  // namespace klimora

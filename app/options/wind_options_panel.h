#pragma once

#include <QListWidget>
#include <QRadioButton>
#include <vector>

#include "app/options/option_panel.h"
#include "core/constant_tables.h"
#include "loaders/chart_set.h"

namespace klimora {

// " Options for Picture 3", opened by toolbar button 2: the wind rose, or
// the irradiation on vertical surfaces over the ground chosen in the albedo
// list.
class WindOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit WindOptionsPanel(QWidget* parent);

    // One item per albedo row; the twelfth is selected and scrolled to the top.
    void FillAlbedoList(const ConstantTables& tables);

    PanelTwoChart Selected() const;
    // The albedo of the selected item of the list.
    double SelectedAlbedo() const;
    // The irradiation on walls needs hourly irradiance, which a database
    // year lacks: the choice and its list are disabled after a station load,
    // and the wind rose is chosen instead.
    void SetWallIrradiationEnabled(bool enabled);

    QRadioButton* WindOption() const { return wind_; }
    QRadioButton* WallOption() const { return vertical_; }
    QListWidget* AlbedoList() const { return albedo_; }

signals:
    void SelectionChanged(PanelTwoChart chart);
    void AlbedoChanged(double albedo);

private:
    QRadioButton* wind_;
    QRadioButton* vertical_;
    QLabel* albedoCaption_;
    QListWidget* albedo_;
    std::vector<double> albedoValues_;
};

// "Options for Picture 3", opened from the menu: a panel without choices.
class WindMenuOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit WindMenuOptionsPanel(QWidget* parent);
};

}  // namespace klimora

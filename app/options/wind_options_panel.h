#pragma once

#include <QListWidget>
#include <QRadioButton>

#include "app/options/option_panel.h"
#include "core/constant_tables.h"

namespace klimora {

// " Options for Picture 3", opened by toolbar button 2: the wind rose, and
// the irradiation on vertical surfaces that is offered but not available.
class WindOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit WindOptionsPanel(QWidget* parent);

    // One item per albedo row; the twelfth is selected and scrolled to the top.
    void FillAlbedoList(const ConstantTables& tables);

    QListWidget* AlbedoList() const { return albedo_; }

private:
    QRadioButton* wind_;
    QRadioButton* vertical_;
    QListWidget* albedo_;
};

// "Options for Picture 3", opened from the menu: a panel without choices.
class WindMenuOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit WindMenuOptionsPanel(QWidget* parent);
};

}  // namespace klimora

#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "app/window/main_window.h"

namespace klimora::test {

// A real main window over its own workspace, shown on the headless
// screen. Message boxes are recorded instead of shown.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        workspace_ = std::make_unique<Workspace>();
        window_ = std::make_unique<MainWindow>(*workspace_);
        window_->SetMessageSink([this](const ShellMessage& message) { messages_.push_back(message); });
        window_->resize(1400, 900);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    Workspace& Space() { return *workspace_; }
    MainWindow& Window() { return *window_; }

    // Every chart panel and option panel that is not hidden.
    bool PanelsShown() const {
        for (int panel = 0; panel < 4; ++panel) {
            if (window_->Panel(panel)->isHidden()) return false;
        }
        return true;
    }

    // The list position of the first country of region 1 that has stations.
    int CountryWithStations() {
        const StationCatalogue& catalogue = workspace_->Database.Catalogue;
        for (int country = 1; country <= catalogue.RegionCountries[1]; ++country) {
            if (!CountryStations(catalogue, 1, country).Empty()) return country - 1;
        }
        return -1;
    }

    // Loads the first station of that country through the station picker,
    // as a user does: menu, country, station, OK.
    void LoadAStation() {
        ASSERT_TRUE(workspace_->Database.Available) << workspace_->Database.LoadError;
        window_->OpenStationPicker();
        window_->Picker()->CountryList()->setCurrentRow(CountryWithStations());
        window_->Picker()->StationList()->setCurrentRow(0);
        Click(window_->Picker()->ApplyButton());
        ASSERT_TRUE(messages_.empty());
        ASSERT_TRUE(window_->Picker()->isHidden());
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Clicks the indicator of a check box, which its caption may not reach.
    static void ClickBox(QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<MainWindow> window_;
    std::vector<ShellMessage> messages_;
};

}  // namespace klimora::test

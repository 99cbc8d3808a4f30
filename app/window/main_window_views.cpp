// Enlarging a chart, copying and saving it, the About box and dropped files.
#include <QClipboard>
#include <QCursor>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>

#include "app/window/main_window.h"
#include "charts/canvas/chart_png.h"
#include "loaders/panel_redraws.h"

namespace klimora {
namespace {

// Accepts local files only, with an .epw suffix in any letter case.
bool IsEpwFile(const QUrl& url) {
    return url.isLocalFile() && url.toLocalFile().endsWith(".epw", Qt::CaseInsensitive);
}

}  // namespace

void MainWindow::ClickPanel(int panel, QPoint position) {
    // A click on a station of the world map loads it instead.
    const int station = MapStationAt(workspace_, charts_, panel, position);
    if (station != 0) {
        LoadDatabaseStation(station);
        return;
    }
    lastClickedPanel_ = panel;
    AppState& state = workspace_.State;
    state.ZoomPanel = static_cast<std::int16_t>(panel);
    // Negating toggles the zoom. At 1 (zoomed) it becomes -1, and ZoomStep returns to the normal
    // view; at -1 it becomes 1 and zooms. At 0 it stays 0, and ZoomStep zooms.
    state.ZoomState = static_cast<std::int16_t>(-state.ZoomState);
    ZoomStep();
}

void MainWindow::ZoomStep() {
    AppState& state = workspace_.State;
    if (state.ZoomState == -1) {
        NormalView();
        return;
    }
    SetToolbarVisible(false);
    HideAll();
    const ChartCanvas& canvas = charts_.Panels[state.ZoomPanel];
    const QSize form = scroll_->viewport()->size();
    const QSize panel(canvas.RetainedImage().width(), canvas.RetainedImage().height());
    // ZoomedRect fits the panel at 90% of the viewport. WholePixelZoom replaces that with a
    // whole-number multiple of the panel size when at least twice the panel fits.
    QRect area = WholePixelZoom(ZoomedRect(form, panel, workspace_.Tables.ScaleX, workspace_.Tables.ScaleY),
                                form, panel);
    // The picture stands in the visible part of the desk, never above its top.
    if (area.top() < 0) area.moveTop(0);
    // The rectangle is in viewport coordinates, so it is shifted by the top-left of the visible
    // desk area.
    zoom_->ShowSnapshot(canvas.Image(), area.translated(VisibleDeskArea().topLeft()));
    // Set to 1 so that the next click negates it to -1 and unzooms.
    state.ZoomState = 1;
}

void MainWindow::ReturnFromZoom() {
    zoom_->hide();
    NormalView();
}

void MainWindow::Escape() {
    if (!zoom_->isHidden()) {
        ReturnFromZoom();
        return;
    }
    // Only the first visible panel in this order is cancelled. Clicking its Cancel button runs the
    // same handler as a mouse click, so saved options are restored.
    std::vector<OptionPanel*> panels = {picker_, fileDialog_, windOptions_};
    panels.insert(panels.end(), optionPanels_.begin(), optionPanels_.end());
    for (OptionPanel* panel : panels) {
        if (panel->isVisible()) {
            panel->CancelButton()->click();
            return;
        }
    }
}

// Picks the zoomed chart first, then the visible panel under the mouse, then the panel last
// clicked for zoom. Station clicks never set lastClickedPanel_.
int MainWindow::ChartToCopy() const {
    if (!zoom_->isHidden()) return workspace_.State.ZoomPanel;
    for (const ChartPanel* panel : panels_) {
        if (panel->isVisible() && panel->rect().contains(panel->mapFromGlobal(QCursor::pos()))) return panel->Index();
    }
    return lastClickedPanel_;
}

void MainWindow::CopyToClipboard(int panel) {
    workspace_.State.PanelIdx = static_cast<std::int16_t>(panel);
    const ChartCanvas& source = charts_.Panels[panel];
    ChartCanvas& buffer = charts_.Panels[ChartSet::kCopyBuffer];
    // The buffer is rebuilt at the source's size on every copy, so a copy of a different panel
    // never keeps an old size.
    buffer = ChartCanvas(static_cast<int>(source.Width()), static_cast<int>(source.Height()));
    buffer.SetPicture(source.Image());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(buffer.Image());
}

void MainWindow::SavePanelAs(int panel, const QString& path) {
    // SaveChartPng returns an empty optional on success and a fault text otherwise. This saves
    // RetainedImage, while the copy uses Image.
    if (const std::optional<std::string> fault = SaveChartPng(charts_.Panels[panel].RetainedImage(), path)) {
        ShowMessage(QMessageBox::Warning,
                    " The chart could not be saved to " + path.toStdString() + ": " + *fault + ".");
    }
}

void MainWindow::ShowAbout() {
    messages_({QMessageBox::Information, kAboutTitle, AboutText()});
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a drag of exactly one local .epw file is accepted; any other drag is ignored.
    if (urls.size() == 1 && IsEpwFile(urls.front())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The same check runs again on the drop itself before the file is opened.
    if (urls.size() != 1 || !IsEpwFile(urls.front())) return;
    event->acceptProposedAction();
    OpenFile(urls.front().toLocalFile());
}

}  // namespace klimora

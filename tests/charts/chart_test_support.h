#pragma once

#include <QImage>
#include <memory>

#include "charts/canvas/chart_canvas.h"
#include "charts/canvas/picture_resources.h"
#include "core/workspace.h"
#include "data/startup.h"

namespace klimora::test {

// A started workspace with an all-zero year, as before the first load.
inline std::unique_ptr<Workspace> StartedWorkspace() {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    return workspace;
}

// The pictures the charts copy from, loaded once per test program.
inline const PictureResources& Pictures() {
    static const PictureResources pictures = LoadPictureResources();
    return pictures;
}

// Whether two canvases hold the same pixels in a rectangle.
inline bool SameRegion(const ChartCanvas& a, const ChartCanvas& b, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (a.Point(x, y) != b.Point(x, y)) return false;
        }
    }
    return true;
}

// How many pixels of a rectangle are not white.
inline int InkIn(const ChartCanvas& canvas, int left, int top, int right, int bottom) {
    int ink = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) ink += canvas.Point(x, y) != kWhite;
    }
    return ink;
}

}  // namespace klimora::test

#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"

#include <QImage>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace skelda::foundation::testing {

// How many pixels changed outside Area between two pictures of the same canvas.
inline int ChangedOutside(const QImage& Before, const QImage& After, const plat::TRect& Area)
{
    int changed = 0;
    for (int y = 0; y < Before.height(); ++y)
        for (int x = 0; x < Before.width(); ++x)
            if (!Area.Contains({x, y}) && Before.pixel(x, y) != After.pixel(x, y))
                ++changed;
    return changed;
}

// The colours met along a line of pixels, each with the length of its run: what a bar shows.
using TColorRuns = std::vector<std::pair<plat::TColor, int>>;

inline TColorRuns RunsAlong(const QImage& Image, plat::TPoint From, plat::TPoint Step, int CountPx)
{
    TColorRuns runs;
    for (int i = 0; i < CountPx; ++i) {
        const plat::TColor color = plat::testing::PixelAt(Image, From.X + i * Step.X, From.Y + i * Step.Y);
        if (!runs.empty() && runs.back().first == color)
            ++runs.back().second;
        else
            runs.push_back({color, 1});
    }
    return runs;
}

// Keeps a drawing for a person to look at, each pixel ScaleBy times larger; false when it
// cannot be written.
inline bool SaveArtifact(const QImage& Image, const std::string& FileName, int ScaleBy = 1)
{
    const QImage shown = ScaleBy == 1 ? Image : Image.scaled(Image.size() * ScaleBy);
    return shown.save(QString::fromStdString(plat::testing::ArtifactPath(FileName)));
}

}  // namespace skelda::foundation::testing

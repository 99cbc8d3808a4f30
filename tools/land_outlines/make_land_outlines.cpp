// Converts the land of a TopoJSON topology (Natural Earth's land as the
// world-atlas package ships it, in degrees) into the compact outline file
// the world map embeds: every ring within -180..180 degrees of longitude,
// corners quantised to hundredths of a degree. Run once by hand:
//   klimora-make-land-outlines land-110m.json resources/world/land-110m.bin
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "data/world/land_outlines.h"

namespace {

using klimora::LandPoint;
using klimora::LandRing;

struct Degrees {
    double Lon = 0.0;
    double Lat = 0.0;
};
using Ring = std::vector<Degrees>;

// The arcs of a topology in degrees: delta-decoded and transformed when the
// topology is quantised.
std::vector<Ring> DecodeArcs(const QJsonObject& topology) {
    const QJsonObject transform = topology["transform"].toObject();
    const bool quantised = !transform.isEmpty();
    const QJsonArray scale = transform["scale"].toArray();
    const QJsonArray translate = transform["translate"].toArray();
    std::vector<Ring> arcs;
    for (const QJsonValue& arcValue : topology["arcs"].toArray()) {
        Ring& arc = arcs.emplace_back();
        double x = 0.0, y = 0.0;
        for (const QJsonValue& positionValue : arcValue.toArray()) {
            const QJsonArray position = positionValue.toArray();
            if (!quantised) {
                arc.push_back({position[0].toDouble(), position[1].toDouble()});
                continue;
            }
            x += position[0].toDouble();
            y += position[1].toDouble();
            arc.push_back({x * scale[0].toDouble() + translate[0].toDouble(),
                           y * scale[1].toDouble() + translate[1].toDouble()});
        }
    }
    return arcs;
}

// A ring from its arc indexes: ~i is arc i reversed; consecutive arcs share
// their joining point.
Ring JoinArcs(const std::vector<Ring>& arcs, const QJsonArray& indexes) {
    Ring ring;
    for (const QJsonValue& indexValue : indexes) {
        const int index = indexValue.toInt();
        Ring arc = arcs.at(static_cast<std::size_t>(index >= 0 ? index : ~index));
        if (index < 0) std::reverse(arc.begin(), arc.end());
        ring.insert(ring.end(), ring.empty() ? arc.begin() : arc.begin() + 1, arc.end());
    }
    if (ring.size() > 1) ring.pop_back();  // the closing point repeats the first
    return ring;
}

std::vector<Ring> LandRings(const QJsonObject& topology) {
    const std::vector<Ring> arcs = DecodeArcs(topology);
    std::vector<Ring> rings;
    for (const QJsonValue& geometryValue : topology["objects"]["land"]["geometries"].toArray()) {
        const QJsonObject geometry = geometryValue.toObject();
        QJsonArray polygons = geometry["arcs"].toArray();
        if (geometry["type"].toString() == QStringLiteral("Polygon")) polygons = QJsonArray{polygons};
        for (const QJsonValue& polygon : polygons) {
            for (const QJsonValue& ring : polygon.toArray()) rings.push_back(JoinArcs(arcs, ring.toArray()));
        }
    }
    return rings;
}

// Makes the longitudes continuous (no step of more than 180 degrees); a ring
// that then winds once around the globe circles a pole and is closed along
// that pole's latitude.
Ring Unwrap(const Ring& ring) {
    Ring unwrapped{ring.front()};
    for (std::size_t i = 1; i < ring.size(); ++i) {
        double step = ring[i].Lon - ring[i - 1].Lon;
        if (step > 180.0) step -= 360.0;
        if (step < -180.0) step += 360.0;
        unwrapped.push_back({unwrapped.back().Lon + step, ring[i].Lat});
    }
    double closing = ring.front().Lon - ring.back().Lon;
    if (closing > 180.0) closing -= 360.0;
    if (closing < -180.0) closing += 360.0;
    const double winding = unwrapped.back().Lon + closing - unwrapped.front().Lon;
    if (std::fabs(winding) > 180.0) {
        double meanLat = 0.0;
        for (const Degrees& point : ring) meanLat += point.Lat / static_cast<double>(ring.size());
        const double pole = meanLat < 0.0 ? -90.0 : 90.0;
        unwrapped.push_back({unwrapped.back().Lon + closing, unwrapped.front().Lat});
        unwrapped.push_back({unwrapped.back().Lon, pole});
        unwrapped.push_back({unwrapped.front().Lon, pole});
    }
    return unwrapped;
}

// Sutherland-Hodgman against one meridian: keeps the side where
// side * (lon - limit) <= 0.
Ring ClipAtMeridian(const Ring& ring, double limit, double side) {
    Ring clipped;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Degrees& a = ring[i];
        const Degrees& b = ring[(i + 1) % ring.size()];
        const bool aInside = side * (a.Lon - limit) <= 0.0;
        const bool bInside = side * (b.Lon - limit) <= 0.0;
        if (aInside) clipped.push_back(a);
        if (aInside != bInside) {
            const double t = (limit - a.Lon) / (b.Lon - a.Lon);
            clipped.push_back({limit, a.Lat + t * (b.Lat - a.Lat)});
        }
    }
    return clipped;
}

LandRing Quantise(const Ring& ring) {
    LandRing quantised;
    for (const Degrees& point : ring) {
        const LandPoint corner{static_cast<std::int16_t>(std::lround(point.Lon * 100.0)),
                               static_cast<std::int16_t>(std::lround(point.Lat * 100.0))};
        if (quantised.empty() || !(quantised.back() == corner)) quantised.push_back(corner);
    }
    while (quantised.size() > 1 && quantised.back() == quantised.front()) quantised.pop_back();
    return quantised;
}

// Twice the ring's area in square hundredths of a degree (shoelace).
long long DoubleArea(const LandRing& ring) {
    long long area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const LandPoint& a = ring[i];
        const LandPoint& b = ring[(i + 1) % ring.size()];
        area += static_cast<long long>(a.Lon) * b.Lat - static_cast<long long>(b.Lon) * a.Lat;
    }
    return area;
}

// Every ring cut into its parts within -180..180: a ring that crosses the
// antimeridian gives one part on each side.
std::vector<LandRing> MapRings(const std::vector<Ring>& rings) {
    std::vector<LandRing> parts;
    for (const Ring& ring : rings) {
        if (ring.size() < 3) continue;
        const Ring unwrapped = Unwrap(ring);
        for (const double shift : {-360.0, 0.0, 360.0}) {
            Ring shifted = unwrapped;
            for (Degrees& point : shifted) point.Lon += shift;
            const Ring part = ClipAtMeridian(ClipAtMeridian(shifted, 180.0, 1.0), -180.0, -1.0);
            LandRing quantised = Quantise(part);
            // Clipping a ring that lies wholly outside leaves a sliver along
            // the meridian, with no area.
            if (quantised.size() >= 3 && DoubleArea(quantised) != 0) parts.push_back(std::move(quantised));
        }
    }
    return parts;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: klimora-make-land-outlines LAND.json OUT.bin\n";
        return 1;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << argv[1] << ": " << input.errorString().toStdString() << "\n";
        return 1;
    }
    const QJsonObject topology = QJsonDocument::fromJson(input.readAll()).object();
    const std::vector<LandRing> rings = MapRings(LandRings(topology));
    if (rings.empty()) {
        std::cerr << argv[1] << " holds no land rings\n";
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(EncodeLandOutlines(rings)) < 0) {
        std::cerr << "cannot write " << argv[2] << ": " << output.errorString().toStdString() << "\n";
        return 1;
    }
    std::size_t corners = 0;
    for (const LandRing& ring : rings) corners += ring.size();
    std::cout << rings.size() << " rings, " << corners << " corners\n";
    return 0;
}

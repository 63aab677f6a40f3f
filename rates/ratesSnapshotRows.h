#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// One rate as a snapshot keeps it: its key, route and name, and its figures in the
// order of TSnapshotRate::FigureColumns.
struct TSnapshotRate
{
    static const std::array<const char*, 9> FigureColumns;

    int RateID = 0;
    QString Route;
    QString RouteName;
    bool RouteNameNull = false;
    std::array<double, 9> Figures{};

    bool operator==(const TSnapshotRate&) const = default;
};

// A group's rates in one blob: written in one piece instead of a row per rate, so a
// change of 50,000 rates does not write 50,000 more rows to keep them. Numbers are
// little-endian and doubles keep their bits, so a rate comes back exactly as it was;
// the whole is compressed.
QByteArray EncodeSnapshotRates(const std::vector<TSnapshotRate>& ARates);
// Throws db::DatabaseError when the bytes are not a snapshot's.
std::vector<TSnapshotRate> DecodeSnapshotRates(const QByteArray& ABytes);

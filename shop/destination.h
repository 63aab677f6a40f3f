#pragma once

#include <QHash>
#include <QString>

// Where a called number goes, as the numbering plans tell it without asking anyone: the
// country and place in the shop's language where the plans have it, the kind of line, and
// why a call to it may cost the customer far more than it seems.
struct TDestination
{
    enum class TFlag { None, PremiumRate, SharedCost, Satellite, NorthAmericaAbroad };

    QString Country;   // empty when the number names no country the plans know
    QString Place;     // a city or an area; empty when only the country is known
    QString Type;      // "mobile", "fixed line", ...; empty when the plans cannot tell
    TFlag Flag = TFlag::None;

    bool Flagged() const { return Flag != TFlag::None; }
    // "Germany, Berlin (fixed line)"; empty when nothing is known.
    QString Text() const;
    // What a tile warns of: "Premium rate", ...; empty for an ordinary number.
    QString FlagText() const;
};

// ACalledNumber is international: the country code first, with or without "00" or "+"
// in front, as the service reports it. Reads the default QLocale's language.
TDestination DestinationOf(const QString& ACalledNumber);

// The destinations of the numbers of a long list, each worked out once: a list of calls
// dials the same numbers again and again, and a grid asks for a row at every repaint.
class TDestinationCache
{
public:
    const TDestination& Of(const QString& ACalledNumber);

private:
    // A list of many thousand different numbers starts again rather than growing.
    static constexpr int Limit = 20000;
    QHash<QString, TDestination> FKnown;
};

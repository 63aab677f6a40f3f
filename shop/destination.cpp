/*
 * Turns a called number into a country, a place, a line type and a price warning, with
 * libphonenumber supplying the numbering plans and ICU the country names. DestinationOf works in a
 * fixed order: it normalises the digits, parses them, names the region and place, and last picks a
 * single flag. A number that cannot be parsed gives an empty destination, not an error. The cache
 * in front of it keeps results by the number's text, and the text methods put a result into words.
 */
#include "shop/destination.h"

#include <QCoreApplication>
#include <QLocale>
#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberOfflineGeocoder;
using i18n::phonenumbers::PhoneNumberUtil;

// The context must equal the one in the QT_TRANSLATE_NOOP marks, which only mark a text for
// extraction; the lookup happens here, at run time, in the language then installed.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("TDestination", AText);
}

QString TypeName(PhoneNumberUtil::PhoneNumberType AType)
{
    // UNKNOWN, like a value not listed, ends in an empty text, which Text() then leaves out
    // together with its brackets.
    switch (AType) {
    case PhoneNumberUtil::FIXED_LINE: return Translated(QT_TRANSLATE_NOOP("TDestination", "fixed line"));
    case PhoneNumberUtil::MOBILE: return Translated(QT_TRANSLATE_NOOP("TDestination", "mobile"));
    case PhoneNumberUtil::FIXED_LINE_OR_MOBILE: return Translated(QT_TRANSLATE_NOOP("TDestination", "fixed line or mobile"));
    case PhoneNumberUtil::TOLL_FREE: return Translated(QT_TRANSLATE_NOOP("TDestination", "toll free"));
    case PhoneNumberUtil::PREMIUM_RATE: return Translated(QT_TRANSLATE_NOOP("TDestination", "premium rate"));
    case PhoneNumberUtil::SHARED_COST: return Translated(QT_TRANSLATE_NOOP("TDestination", "shared cost"));
    case PhoneNumberUtil::VOIP: return Translated(QT_TRANSLATE_NOOP("TDestination", "internet telephony"));
    case PhoneNumberUtil::PERSONAL_NUMBER: return Translated(QT_TRANSLATE_NOOP("TDestination", "personal number"));
    case PhoneNumberUtil::PAGER: return Translated(QT_TRANSLATE_NOOP("TDestination", "pager"));
    case PhoneNumberUtil::UAN: return Translated(QT_TRANSLATE_NOOP("TDestination", "company number"));
    case PhoneNumberUtil::VOICEMAIL: return Translated(QT_TRANSLATE_NOOP("TDestination", "voicemail"));
    case PhoneNumberUtil::UNKNOWN: break;
    }
    return {};
}

// The global mobile satellite systems (Iridium, Globalstar and others), Inmarsat, and
// Thuraya among the international networks: the plans know no type for them.
bool Satellite(const PhoneNumber& ANumber)
{
    // Codes 870 and 881 count as a whole, but 882 is shared by several networks, so there the
    // national number must also begin with 16.
    const int code = ANumber.country_code();
    return code == 870 || code == 881 || (code == 882 && std::to_string(ANumber.national_number()).starts_with("16"));
}

QString CountryName(const std::string& ARegion, const icu::Locale& ALanguage)
{
    // "001" stands for the networks of no country.
    if (ARegion.empty() || ARegion == "ZZ" || ARegion == "001")
        return {};
    icu::UnicodeString name;
    // An empty language with a region makes a locale that is a country only; ALanguage decides the
    // language its name is written in.
    icu::Locale("", ARegion.c_str()).getDisplayCountry(ALanguage, name);
    std::string text;
    name.toUTF8String(text);
    return QString::fromStdString(text);
}

const PhoneNumberOfflineGeocoder& Geocoder()
{
    // Loads a country's places the first time one of its numbers is asked about, and
    // keeps them for the run.
    static const PhoneNumberOfflineGeocoder geocoder;
    return geocoder;
}

} // namespace

QString TDestination::Text() const
{
    // Each part brings its separator only when something stands before it: "Germany, Berlin (fixed
    // line)", but plain "toll free" when neither country nor place is known.
    QString text = Country;
    if (!Place.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + Place;
    if (!Type.isEmpty())
        text += text.isEmpty() ? Type : QStringLiteral(" (") + Type + QLatin1Char(')');
    return text;
}

QString TDestination::FlagText() const
{
    switch (Flag) {
    case TFlag::PremiumRate: return Translated(QT_TRANSLATE_NOOP("TDestination", "Premium rate"));
    case TFlag::SharedCost: return Translated(QT_TRANSLATE_NOOP("TDestination", "Shared cost"));
    case TFlag::Satellite: return Translated(QT_TRANSLATE_NOOP("TDestination", "Satellite"));
    case TFlag::NorthAmericaAbroad: return Translated(QT_TRANSLATE_NOOP("TDestination", "+1, not US/Canada"));
    case TFlag::None: break;
    }
    return {};
}

TDestination DestinationOf(const QString& ACalledNumber)
{
    // Both international prefixes are stripped and one plus is put back for the parser, so
    // "+49...", "0049..." and "49..." come out alike. A number with neither prefix is therefore
    // read as starting with its country code.
    QString digits = ACalledNumber.trimmed();
    if (digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    else if (digits.startsWith(QStringLiteral("00")))
        digits.remove(0, 2);
    TDestination destination;
    if (digits.isEmpty())
        return destination;
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    // "ZZ" names no home region, so the parser can take the country only from the code after the
    // plus.
    if (util.Parse("+" + digits.toStdString(), "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return destination;

    // The country name and the geocoder's answer must be in the same language, or the comparison
    // that drops a repeated country below would not match.
    const icu::Locale language(QLocale::languageToCode(QLocale().language(), QLocale::ISO639Part1).toStdString().c_str());
    std::string region;
    util.GetRegionCodeForNumber(number, &region);
    // A number the plans do not hold is still in the country its code names.
    if (region == "ZZ")
        util.GetRegionCodeForCountryCode(number.country_code(), &region);
    destination.Country = CountryName(region, language);
    const PhoneNumberUtil::PhoneNumberType type = util.GetNumberType(number);
    destination.Type = TypeName(type);
    // GetDescriptionForValidNumber does not check validity itself, so the test has to come first.
    // An invalid number can still keep its country and satellite flag.
    if (util.IsValidNumber(number)) {
        // Without a place of its own the geocoder answers with the country again.
        const QString place = QString::fromStdString(Geocoder().GetDescriptionForValidNumber(number, language));
        if (place != destination.Country)
            destination.Place = place;
    }

    // A destination holds one flag, so the order of the branches is their priority. Satellite
    // comes first because it is told by code, not by type. The +1 test comes last: a premium-rate
    // number there is flagged as premium rate, while a valid ordinary Jamaican one, region "JM",
    // reaches the last branch.
    if (Satellite(number)) {
        destination.Flag = TDestination::TFlag::Satellite;
        // These networks belong to no country, so CountryName may have returned nothing; the word
        // then takes the country's place in the text.
        if (destination.Country.isEmpty())
            destination.Country = Translated(QT_TRANSLATE_NOOP("TDestination", "Satellite"));
    } else if (type == PhoneNumberUtil::PREMIUM_RATE) {
        destination.Flag = TDestination::TFlag::PremiumRate;
    } else if (type == PhoneNumberUtil::SHARED_COST) {
        destination.Flag = TDestination::TFlag::SharedCost;
    } else if (number.country_code() == 1 && util.IsValidNumber(number) && region != "US" && region != "CA") {
        // The Caribbean and the Pacific dial like home from the US and cost like abroad.
        destination.Flag = TDestination::TFlag::NorthAmericaAbroad;
    }
    return destination;
}

// The reference points into the cache, and a later call may empty it, so a caller that needs the
// result longer must copy it. The key is the text as given, so "+49..." and "0049..." take
// separate entries. An entry keeps the language it was worked out in.
const TDestination& TDestinationCache::Of(const QString& ACalledNumber)
{
    auto known = FKnown.constFind(ACalledNumber);
    if (known != FKnown.constEnd())
        return *known;
    // Emptying everything at the limit bounds the size without tracking age; a dropped number is
    // simply worked out again.
    if (FKnown.size() >= Limit)
        FKnown.clear();
    return *FKnown.insert(ACalledNumber, DestinationOf(ACalledNumber));
}

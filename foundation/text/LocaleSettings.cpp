/*
 * Each reader returns one field of plat::FormatSettings() as it stands at the moment of the call;
 * the separators come back as the single byte the settings hold.
 */
#include "foundation/text/LocaleSettings.h"

#include "platform/core/FormatSettings.h"

namespace skelda::foundation {

char UtilDateSeparator() { return plat::FormatSettings().DateSeparator; }

char UtilTimeSeparator() { return plat::FormatSettings().TimeSeparator; }

char UtilThousandSeparator() { return plat::FormatSettings().ThousandSeparator; }

char UtilDecimalSeparator() { return plat::FormatSettings().DecimalSeparator; }

std::string UtilShortDateFormat() { return plat::FormatSettings().ShortDateFormat; }

}  // namespace skelda::foundation

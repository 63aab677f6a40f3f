#pragma once

#include "reconcile/ProviderMapping.h"
#include "reconcile/ProviderRecord.h"

#include <QByteArray>
#include <vector>

// Reads a provider's call-records file (UTF-8 text, one record a line, fields split by
// the mapping's separator and quoted with " where they hold it) into records with their
// connect times on the counter's clock. Throws TProviderFileError at the first line and
// column that do not read as the mapping says, and for a mapping no file could fit.
std::vector<TProviderRecord> ReadProviderFile(const QByteArray& AText, const TProviderMapping& AMapping);

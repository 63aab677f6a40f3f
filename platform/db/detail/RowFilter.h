#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db::detail {

// The data set's in-memory filter: terms "FIELD = 12", "FIELD = -1.5",
// "FIELD = 'text'" (a quote doubled inside) and "FIELD is null", joined by
// "and"; names and keywords without regard to case. A number matches a value
// numerically, a text matches the value's text exactly.
class RowFilter
{
public:
    using FieldIndex = std::function<int(const QString&)>;
    using FieldValue = std::function<QVariant(int field)>;

    // Throws DatabaseError for a text it cannot read or an unknown field.
    static RowFilter parse(const QString& text, const FieldIndex& fieldIndex);

    bool isEmpty() const { return m_terms.isEmpty(); }
    bool accepts(const FieldValue& value) const;

private:
    struct Term
    {
        int field = -1;
        QVariant expected;   // null: "is null"
    };
    QVector<Term> m_terms;
};

} // namespace db::detail

#pragma once

#include "platform/rtf/RecordSource.h"
#include "platform/rtf/TemplateScanner.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace rtf {

// Fills an RTF template (syntax in docs/invoice-templates.md) with named values and the
// records of named data sets. Names are matched without regard to case. Every value is
// written as escaped RTF text; everything else of the template passes through unchanged.
// Throws TemplateError naming whatever the template refers to that was not given.
class TemplateFiller
{
public:
    void clearValues();
    void addValue(const QString& name, const QVariant& value);
    void clearDataSets();
    // The filler keeps a reference: records must outlive the next fill.
    void addDataSet(const QString& name, const RecordSource& records);

    QByteArray fill(QByteArrayView source) const;
    void fillFile(const QString& templatePath, const QString& outputPath) const;

private:
    struct DataSet
    {
        QString name;
        const RecordSource* records = nullptr;
        QStringList fields;
    };
    struct Node;
    struct Cut;

    QList<Node> compile(QByteArrayView source, const TemplateScanner& scanner) const;
    Node resolve(const TemplateScanner::Found& found) const;
    const DataSet& dataSet(const QString& name) const;
    QString fieldOf(const DataSet& set, const QString& field) const;
    void render(QByteArrayView source, const QList<Node>& nodes, QByteArray& out, const DataSet* current, int row) const;

    QMap<QString, QVariant> values;   // keyed by lower-case name
    QMap<QString, DataSet> dataSets;
};

} // namespace rtf

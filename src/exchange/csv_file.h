#pragma once

#include "exchange/file_problem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace tv::exchange {

// One record of a CSV file and the line it starts on.
struct CsvRecord {
    int line = 0;
    QStringList fields;

    // The field in `column` (0-based), or the empty text where the record is shorter.
    QString field(int column) const { return column < fields.size() ? fields[column] : QString(); }
};

// A CSV file with a header row: the headings and the records below them.
struct CsvFile {
    QStringList header;
    std::vector<CsvRecord> records;

    // The 0-based column whose heading is `name`, compared without regard to case or the
    // spaces around it.
    std::optional<int> column(const QString& name) const;
};

// Reads RFC 4180 CSV (quoted fields may hold commas, quotes and line breaks; CRLF or LF line
// ends; a leading byte-order mark is skipped), its fields separated by the comma, semicolon or
// tab its header row uses. The whole file must be UTF-8 text, and must hold at least a header
// row, which names no column twice. Blank lines are passed over.
std::variant<CsvFile, FileProblem> parseCsv(const QByteArray& bytes);

// Reads the file at `path` and parses it; a file that cannot be read is a problem too.
std::variant<CsvFile, FileProblem> readCsvFile(const QString& path);

// `text` as one RFC 4180 field: quoted when it holds a comma, a quote, a line break or spaces
// at either end.
QByteArray csvField(const QString& text);
// Fields joined by commas and ended by CRLF.
QByteArray csvLine(const QStringList& fields);

} // namespace tv::exchange

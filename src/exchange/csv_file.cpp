#include "exchange/csv_file.h"

#include "common/checked_files.h"

#include <algorithm>
#include <array>
#include <csv.h>

namespace tv::exchange {
namespace {

// The byte offset of the first byte that does not continue valid UTF-8 text (a NUL byte
// included: no text file holds one), or none when the whole of `bytes` is text.
std::optional<qsizetype> firstInvalidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size) {
        const unsigned char lead = data[at];
        int length = 0;
        char32_t lowest = 0;
        if (lead == 0)
            return at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            lowest = 0x10000;
        } else {
            return at;
        }
        if (at + length > size)
            return at;
        char32_t value = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if ((data[at + i] & 0xC0) != 0x80)
                return at;
            value = (value << 6) | (data[at + i] & 0x3F);
        }
        if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return at;
        at += length;
    }
    return std::nullopt;
}

// Line and column (counted in characters) of a byte offset.
FileProblem problemAt(const QByteArray& bytes, qsizetype offset, const QString& text)
{
    const qsizetype lineStart = bytes.lastIndexOf('\n', offset - 1) + 1;
    const int line = static_cast<int>(bytes.left(lineStart).count('\n')) + 1;
    const int column = static_cast<int>(QString::fromUtf8(bytes.mid(lineStart, offset - lineStart)).size()) + 1;
    return {line, column, text};
}

// Collects what libcsv hands over, keeping the line each record starts on.
struct Collector {
    int line = 1;       // the physical line being fed
    int recordLine = 0; // where the record under way began; 0 between records
    QStringList fields;
    std::vector<CsvRecord> records;

    // Called before each physical line is fed; libcsv passes over empty lines.
    void startLine(const QByteArray& text)
    {
        if (recordLine == 0 && text != "\n" && text != "\r\n")
            recordLine = line;
    }

    static void field(void* text, std::size_t length, void* self)
    {
        auto* collector = static_cast<Collector*>(self);
        collector->fields << QString::fromUtf8(static_cast<const char*>(text), static_cast<qsizetype>(length));
    }

    static void recordEnd(int, void* self)
    {
        auto* collector = static_cast<Collector*>(self);
        collector->records.push_back({collector->recordLine, collector->fields});
        collector->fields.clear();
        collector->recordLine = 0;
    }
};

// The separator the header row uses outside quotes: whichever of comma, semicolon and tab it
// holds most often, a comma when it holds none (spreadsheets in many locales write the other two).
char separatorOf(const QByteArray& bytes, qsizetype from)
{
    constexpr std::array<char, 3> kSeparators{',', ';', '\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    while (from < bytes.size() && (bytes[from] == '\n' || bytes[from] == '\r'))
        ++from; // blank lines before the header row
    for (qsizetype at = from; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        for (std::size_t i = 0; i < kSeparators.size(); ++i) {
            if (!quoted && c == kSeparators[i])
                ++counts[i];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return kSeparators[static_cast<std::size_t>(most - counts.begin())];
}

// A heading that stands twice would leave one of its columns unread.
std::optional<FileProblem> repeatedHeading(const CsvRecord& header)
{
    for (int i = 0; i < header.fields.size(); ++i) {
        const QString name = header.fields[i].trimmed();
        for (int earlier = 0; earlier < i && !name.isEmpty(); ++earlier) {
            if (header.fields[earlier].trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                return FileProblem{header.line, i + 1,
                                   QStringLiteral("the header row names the column \"%1\" twice (also column %2).")
                                       .arg(name)
                                       .arg(earlier + 1)};
            }
        }
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(char separator)
    {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&m_parser, static_cast<unsigned char>(separator));
    }
    ~Parser() { csv_free(&m_parser); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Fed in pieces, each allowing the field buffer to double: libcsv itself grows it by a fixed
    // step, which takes quadratic time over a long field.
    bool feed(const char* bytes, std::size_t length, Collector& collector)
    {
        constexpr std::size_t kPiece = 4096;
        for (std::size_t at = 0; at < length; at += kPiece) {
            csv_set_blk_size(&m_parser, std::max<std::size_t>(kPiece, csv_get_buffer_size(&m_parser)));
            const std::size_t piece = std::min(kPiece, length - at);
            if (csv_parse(&m_parser, bytes + at, piece, Collector::field, Collector::recordEnd, &collector) != piece)
                return false;
        }
        return true;
    }
    bool finish(Collector& collector)
    {
        return csv_fini(&m_parser, Collector::field, Collector::recordEnd, &collector) == 0;
    }

private:
    csv_parser m_parser{};
};

// Limits far beyond any season's file (a season has a few hundred games), so that a huge or
// endless input is refused instead of filling the memory.
constexpr qint64 kMostBytes = 4 * 1024 * 1024;
constexpr std::size_t kMostRecords = 5000 + 1; // the rows and the header

const QString kBadQuotes = QStringLiteral("a quote stands where a field cannot have one: a quoted field must begin "
                                          "with its quote and end with one, and a quote inside it is written twice.");

} // namespace

std::optional<int> CsvFile::column(const QString& name) const
{
    for (int i = 0; i < header.size(); ++i) {
        if (header[i].trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

std::variant<CsvFile, FileProblem> parseCsv(const QByteArray& bytes)
{
    if (const auto invalid = firstInvalidUtf8(bytes)) {
        return problemAt(bytes, *invalid,
                         QStringLiteral("the file is not UTF-8 text. Save it as CSV in the UTF-8 encoding and try "
                                        "again."));
    }
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;

    Parser parser(separatorOf(bytes, bom));
    Collector collector;
    qsizetype at = bom;
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', at);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        collector.startLine(bytes.mid(at, next - at));
        if (!parser.feed(bytes.constData() + at, static_cast<std::size_t>(next - at), collector))
            return FileProblem{collector.line, static_cast<int>(collector.fields.size()) + 1, kBadQuotes};
        at = next;
        if (end >= 0)
            ++collector.line;
        if (collector.records.size() > kMostRecords) {
            return FileProblem{
                collector.records.back().line, 0,
                QStringLiteral("the file holds more than %1 rows, more than any season has.").arg(kMostRecords - 1)};
        }
    }
    if (!parser.finish(collector)) {
        return FileProblem{collector.recordLine, static_cast<int>(collector.fields.size()) + 1,
                           QStringLiteral("a quoted field is not closed: its closing quote is missing.")};
    }

    if (collector.records.empty())
        return FileProblem{1, 0, QStringLiteral("the file is empty: it needs a header row naming its columns.")};
    if (const auto problem = repeatedHeading(collector.records.front()))
        return *problem;
    CsvFile file;
    file.header = collector.records.front().fields;
    file.records.assign(collector.records.begin() + 1, collector.records.end());
    return file;
}

std::variant<CsvFile, FileProblem> readCsvFile(const QString& path)
{
    common::FileContents file = common::readRegularFile(path, kMostBytes);
    if (file.status != common::FileContents::Status::Read)
        return FileProblem{0, 0, file.problem + QLatin1Char('.')};
    return parseCsv(file.bytes);
}

QByteArray csvField(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    QByteArray bytes = text.toUtf8();
    if (!quoted)
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

QByteArray csvLine(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    return line + "\r\n";
}

} // namespace tv::exchange

// The number of pages of a PDF file, read from its page objects.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <string>

#include "support/temp_dir.h"

namespace vantu::test {

inline int pdfPageCount(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.rfind("%PDF-", 0) != 0) return -1;
    return static_cast<int>(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
                                .count(QRegularExpression("/Type\\s*/Page[^s]")));
}

}  // namespace vantu::test

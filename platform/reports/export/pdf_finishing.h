#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// All use of qpdf. Its headers do not compile as C++20 with every compiler, so this pair of files is C++17
// and includes nothing of ours. Texts are UTF-8.
namespace dms {

struct PdfProtection {
    std::string userPassword;
    std::string ownerPassword;
    bool print;
    bool copy;
    bool change;
    bool annotate;
};

/// The document with its properties ("/Title" and so on) set, and encrypted if asked. Throws std::exception.
std::string finishPdf(std::string_view document, const std::map<std::string, std::string>& properties,
                      const std::optional<PdfProtection>& protection);

}  // namespace dms

#pragma once
// Where a printed document goes: a back end draws the page model on a system printer or into a
// PDF file. The toolkit's renderer installs its back end at start; without one, printing raises
// platform::Error.

#include <memory>
#include <string>

#include "platform/print/page_model.h"

namespace print {

// The printer dialog's answer: a printer and its copies, or a PDF file (pdfPath not empty).
struct Target {
    std::string printerName;  // empty: the system's default printer
    int copies = 1;
    std::string pdfPath;
};

class BackEnd {
  public:
    virtual ~BackEnd() = default;
    // Draws every page of the document; raises platform::Error naming the printer or the file
    // when it cannot. The pages drawn before a failure are kept.
    virtual void print(const Document& document, const Target& target) = 0;
};

// nullptr removes the installed back end.
void installBackEnd(std::shared_ptr<BackEnd> backEnd);
bool hasBackEnd();
// Prints through the installed back end.
void printDocument(const Document& document, const Target& target);

}  // namespace print

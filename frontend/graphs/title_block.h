// The title block of a printed or PDF page of a graph: which project, file, job, methods
// and date the drawing belongs to.
#pragma once

#include <string>

namespace vantu {

struct TitleBlock {
    std::string title;      // the project's title
    std::string fileName;   // the project file's name
    std::string jobNumber;
    std::string method;     // the capacity methods and the load-transfer method
    std::string date;
    bool empty() const { return title.empty() && fileName.empty() && jobNumber.empty() && method.empty() && date.empty(); }
};

}  // namespace vantu

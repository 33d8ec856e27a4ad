#include "report/output_file.h"

namespace vantu {

bool OutputFile::open(const std::string& path) {
    // The buffer is given to the stream before the file is opened, as the stream
    // requires.
    buffer_ = std::make_unique_for_overwrite<char[]>(kPiece);
    file_.rdbuf()->pubsetbuf(buffer_.get(), static_cast<std::streamsize>(kPiece));
    file_.open(path, std::ios::binary | std::ios::trunc);
    return file_.is_open();
}

void OutputFile::close() {
    if (file_.is_open()) file_.close();
}

}  // namespace vantu

// The multipart/form-data body of a file post, with the boundary that separates its parts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tally {

class Random;

class UploadPostHelper {
public:
    UploadPostHelper() = delete;

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// 32 letters from "a" to "y", drawn one by one.
    [[nodiscard]] static std::string makeBoundary(Random& random);

    /// Each text parameter, then "Filename" with the file's name, the file as "slide[image]" and a last
    /// "Upload" part; names and values go in as they are, as UTF-8. The file's bytes are followed by two line
    /// breaks, and the closing delimiter by none.
    [[nodiscard]] static std::string getPostData(std::string_view boundary, const std::string& fileName,
                                                 std::string_view fileBytes, Parameters parameters = {});
};

} // namespace tally

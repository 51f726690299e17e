// Writes a multipart/form-data body part by part.
#include "models/UploadPostHelper.h"

#include "platform/loop/Random.h"

#include <cmath>

namespace tally {

namespace {

// Assembles a form upload as one string: the caller's parameters, the file name, the file's bytes,
// a closing text field and the end mark. The small writers append to a shared body, and each part
// ends with a line break because a boundary must begin on its own line. The request's Content-Type
// header has to name the same boundary that is passed in here.
constexpr std::string_view lineBreak = "\r\n";
constexpr std::string_view doubleDash = "--";
constexpr int boundaryLength = 32;
// "z" is never drawn: the letters are 97 + floor(r x 25).
constexpr int boundaryLetters = 25;

void writeBoundary(std::string& body, std::string_view boundary) {
    body += doubleDash;
    body += boundary;
}

// Leaves the header line open after the name, so the file part can still append its filename to
// it.
void writeDisposition(std::string& body, std::string_view boundary, std::string_view name) {
    writeBoundary(body, boundary);
    body += lineBreak;
    body += "Content-Disposition: form-data; name=\"";
    body += name;
    body += '"';
}

void writeTextPart(std::string& body, std::string_view boundary, std::string_view name, std::string_view value) {
    writeDisposition(body, boundary, name);
    // The first break ends the header line, the second makes the blank line that separates headers
    // from the value.
    body += lineBreak;
    body += lineBreak;
    body += value;
    body += lineBreak;
}

} // namespace

std::string UploadPostHelper::makeBoundary(Random& random) {
    std::string boundary;
    for (int i = 0; i < boundaryLength; ++i) {
        // A draw of 0.5 gives floor(12.5) = 12, the letter "m"; the min holds a draw of exactly 1
        // at "y".
        const int letter = std::min(boundaryLetters - 1, static_cast<int>(std::floor(random.next() * boundaryLetters)));
        boundary += static_cast<char>('a' + letter);
    }
    return boundary;
}

std::string UploadPostHelper::getPostData(std::string_view boundary, const std::string& fileName,
                                          std::string_view fileBytes, Parameters parameters) {
    // The list was taken by value, so the caller's own parameters do not gain this entry.
    parameters.emplace_back("Filename", fileName);
    std::string body;
    for (const auto& [name, value] : parameters) {
        writeTextPart(body, boundary, name, value);
    }
    writeDisposition(body, boundary, "slide[image]");
    body += "; filename=\"";
    body += fileName;
    body += '"';
    body += lineBreak;
    body += "Content-Type: application/octet-stream";
    body += lineBreak;
    body += lineBreak;
    body += fileBytes;
    body += lineBreak;
    body += lineBreak;
    writeTextPart(body, boundary, "Upload", "Submit Query");
    writeBoundary(body, boundary);
    // Two dashes after the last boundary mark the end of the whole body.
    body += doubleDash;
    return body;
}

} // namespace tally

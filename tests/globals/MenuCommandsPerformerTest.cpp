/*
 * Runs the menu commands with a browser, clipboard, message boxes and analytics that record what
 * they are asked, and with real HTTP requests to a server on the same machine. A test adjusts the
 * configuration, account or language, calls a command and then reads the records. Posts finish
 * only while the event loop turns, so tests that wait for an answer pump the loop before they look
 * at the messages. The screenshot post is also read back by a Python script, so that the encoder
 * is not checked by its own code.
 */
#include "globals/MenuCommandsPerformer.h"

#include "EnhanceWrapper.h"
#include "MainConfig.h"
#include "MultiplatformManager.h"
#include "globals/LinkEncoding.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "models/UploadPostHelper.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/LoopbackServer.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Random.h"
#include "saves/SaveArray.h"
#include "support/LoopTurns.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedParams.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace tally {
namespace {

/// The game's commands with a browser, clipboard and message boxes that remember what they were asked.
struct Commands {
    // Members are built from top to bottom and destroyed in reverse, so each has to stand below
    // those it is built from: files below the folders, http below the loop. The performer comes
    // last and is therefore gone before the services it was given.
    TemporaryFolders temporary;
    Files files{temporary.folders};
    DebugLog log;
    SystemClock clock;
    EventLoop loop{clock};
    // The fixed seed makes runs repeatable. A restart does not reseed it, so a new performer draws
    // on from where the last one stopped.
    Random random{7};
    // Holds just the addresses that several tests share. The screenshot webhook stays unset until
    // a test fills it in, and one test relies on that.
    MainConfig config = [] {
        MainConfig c;
        c.platform = "Google";
        c.addresses.contactEmail = "makers@example.org";
        c.addresses.shortMessageSite = "https://short.example";
        c.addresses.socialSite = "https://social.example";
        c.addresses.makerHandle = "tally";
        return c;
    }();
    MultiplatformManager storeLinks{config};
    testing::ScriptedParams params;
    // An id without a row comes back as the id itself, which is why many tests below expect plain
    // TXID_ texts. The two mail texts are full of signs with a meaning in addresses, to show
    // whether they get encoded.
    Translator translator{
        Translator::Setup{.builtInRows = {{"TXID_IMPLAYINGGAME", {{"en", "I'm playing"}, {"uk", "Я граю в"}}},
                                          {"TXID_AREYOUWITHME", {{"en", "Join me, friends!"}, {"uk", "Ви зі мною?"}}},
                                          {"TXID_MSG_HOWTOIMPROVE", {{"en", "Ideas & wishes #1 at 100%"}}},
                                          {"TXID_MSG_EMAILBODY", {{"en", "?subject=x&cc=evil@example.org"}}},
                                          {"TXID_WORLD_NUMBERS", {{"en", "Numbers"}, {"uk", "Числа"}}}},
                          .readParam = params.reader(),
                          .writeParam = params.writer(),
                          .systemLanguage = [] { return std::string("en"); },
                          .loadTranslationFiles = [](Translator&) {}}};
    PlayersAccount account{config, files, log, clock, random, {}};
    testing::ScriptedBrowser browser;
    testing::ScriptedClipboard clipboard;
    std::optional<Http> http{std::in_place, loop};
    testing::ScriptedServices devices{loop};
    std::shared_ptr<ScriptedAnalytics> analytics = devices.analytics;
    std::unique_ptr<EnhanceWrapper::StartedServices> outside;

    std::vector<MessageRequest> messages;
    std::vector<KeyboardRequest> keyboards;
    // Six different colours in the order red, green, blue, alpha. Swapped channels, swapped rows
    // or a lost alpha would all show when the picture is read back, and the pixel with alpha 0
    // shows whether its colour survives.
    Bitmap screen = [] {
        Bitmap picture(3, 2);
        const std::uint32_t colours[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x12345678, 0xFFFFFF00, 0x000000FF};
        for (int i = 0; i < 6; ++i) {
            picture.setPixel(i % 3, i / 3, colours[i]);
        }
        return picture;
    }();
    // Read at the moment a command asks for it, so a test can set it after the performer was
    // built.
    std::optional<std::string> worldName;
    std::optional<MenuCommandsPerformer> commands;

    Commands() {
        outside = devices.start(loop, files, log, config, account.playerNewUID);
        start();
    }

    // Replaces the performer as a new run of the game would, while the account, the configuration
    // and the random numbers carry on. The callbacks hold a pointer to this object, so it must not
    // be copied or moved.
    void start() {
        commands.reset();
        commands.emplace(MenuCommandsPerformer::Setup{
            .config = config,
            .storeLinks = storeLinks,
            .translator = translator,
            .account = account,
            .browser = browser,
            .clipboard = clipboard,
            .http = *http,
            .log = log,
            .random = random,
            .showMessage = [this](MessageRequest message) { messages.push_back(std::move(message)); },
            .showKeyboard = [this](KeyboardRequest request) { keyboards.push_back(std::move(request)); },
            .captureScreen = [this] { return screen; },
            .showCredits = {},
            .globalGameName = [] { return std::string("Game"); },
            .currentWorldNameId = [this] { return worldName; },
            .currentWorldSave = {}});
    }

    int openLinkEvents() const {
        return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                              [](const auto& event) { return event.name == "open_link"; }));
    }

    // Turns the loop until the condition holds or the limit, in milliseconds of real time, has
    // passed. The pause between turns leaves the network time to work. The condition is checked
    // once more at the end, so the last turn still counts, and false means the time ran out.
    bool runUntil(const std::function<bool()>& condition, Milliseconds limit = 10'000) {
        const Milliseconds end = clock.now() + limit;
        while (!condition() && clock.now() < end) {
            loop.runDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
};

TEST(MenuCommands, LinkCodesOpenTheirAddressesAndOthersNothing) {
    Commands game;
    const ServiceAddresses& addresses = game.config.addresses;
    // An empty address stands for a code that must open nothing and report nothing. Discord with a
    // capital letter is such a code, so the match depends on case.
    const std::vector<std::pair<std::string, std::string>> table{{"privacy", addresses.privacyPage},
                                                                 {"contact", addresses.contactPage},
                                                                 {"moreGames", game.storeLinks.buildMoreGamesLink()},
                                                                 {"rateGame", game.storeLinks.buildRateGameLink()},
                                                                 {"discordcodes", addresses.codesCommunityInvite},
                                                                 {"discord", addresses.communityInvite},
                                                                 {"reddit", addresses.forumPage},
                                                                 {"Discord", ""},
                                                                 {"", ""}};
    for (const auto& [code, address] : table) {
        // Cleared for each code, so that the comparison sees the links of this round alone.
        game.browser.opened.clear();
        const int eventsBefore = game.openLinkEvents();
        game.commands->openLinkByCode(code);
        EXPECT_EQ(game.browser.opened, address.empty() ? std::vector<std::string>{} : std::vector{address}) << code;
        EXPECT_EQ(game.openLinkEvents() - eventsBefore, address.empty() ? 0 : 1) << code;
    }
    // The last event belongs to reddit, because the two codes after it open nothing.
    EXPECT_EQ(std::get<std::string>(game.analytics->events.back()["link"]), addresses.forumPage);
}

TEST(MenuCommands, OnlyWebAndMailLinksOpenAndOthersAreLogged) {
    Commands game;
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "", "tel:123"}) {
        // With the log emptied each time, every refused link has to leave exactly one line of its
        // own, the empty link included.
        game.log.clear();
        game.commands->openLink(refused);
        EXPECT_EQ(game.log.lines().size(), 1U) << refused;
    }
    EXPECT_TRUE(game.browser.opened.empty());
    EXPECT_EQ(game.openLinkEvents(), 0);

    // The scheme is accepted in capitals too, so its check has to ignore case.
    for (const char* opened : {"https://example.org/news?a=1", "HTTP://example.org", "mailto:a@example.org"}) {
        game.commands->openLink(opened);
    }
    EXPECT_EQ(game.browser.opened.size(), 3U);
    EXPECT_EQ(game.openLinkEvents(), 3);
}

TEST(MenuCommands, TheRateRequestLeadsToTheStorePageOrAnEncodedFeedbackMail) {
    Commands game;
    PlayerRequestsController requests;
    requests.showRateGameRequest(game.commands->rateRequestDialogue());
    // The second answer leads to another box, and the first answer of that one opens the mail. The
    // latest message is therefore looked up again for each step.
    game.messages.back().answers.at(1).effect();
    game.messages.back().answers.at(0).effect();
    ASSERT_EQ(game.browser.opened.size(), 1U);
    // The signs &, ?, = and # from the texts are encoded, so the translated body stays one value
    // and cannot add a subject or a cc field to the mail. The percent sign of 100% becomes %25 for
    // the same reason.
    EXPECT_EQ(game.browser.opened[0], "mailto:makers@example.org?subject=Ideas%20%26%20wishes%20%231%20at%20100%25%"
                                      "20gameId%3D32&body=" +
                                          game.account.playerNewUID + "%3Fsubject%3Dx%26cc%3Devil%40example.org");

    requests.showRateGameRequest(game.commands->rateRequestDialogue());
    // The first answer leads to a further box as well, and its first answer opens the store page.
    game.messages.back().answers.at(0).effect();
    game.messages.back().answers.at(0).effect();
    EXPECT_EQ(game.browser.opened.back(), game.storeLinks.buildRateGameLink());
    EXPECT_EQ(requests.lastRateAnswer, 2);
}

TEST(MenuCommands, SharesCarryTheEncodedStoreLinkAndText) {
    Commands game;
    game.commands->shareGame2Twitter();
    // The language changes between two shares of the same performer, so the texts have to be
    // looked up at each call: the first share is English and the second Ukrainian.
    game.translator.changeLanguage("uk");
    game.commands->shareGame2Facebook();
    game.commands->shareText2Facebook("a, b");
    const std::string link = encodeUri(game.storeLinks.buildCurrentGameLink());
    ASSERT_EQ(game.browser.opened.size(), 3U);
    EXPECT_EQ(game.browser.opened[0], "https://short.example/intent/tweet?text=" + link +
                                          "%20I%27m%20playing%20Game%20by%20@tally%20Join%20me%2C%20friends%21");
    EXPECT_EQ(game.browser.opened[1],
              "https://social.example/sharer.php?u=" + link +
                  "&quote=%D0%AF%20%D0%B3%D1%80%D0%B0%D1%8E%20%D0%B2%20Game%20by%20@tally%20%D0%"
                  "92%D0%B8%20%D0%B7%D1%96%20%D0%BC%D0%BD%D0%BE%D1%8E%3F");
    // A text handed in replaces the whole built sentence, game name and maker included.
    EXPECT_EQ(game.browser.opened[2], "https://social.example/sharer.php?u=" + link + "&quote=a%2C%20b");
    EXPECT_EQ(game.openLinkEvents(), 0) << "shares are not counted as opened links";

    // Signs that give an address its structure, such as :, /, ?, = and #, stay as they are. The
    // space becomes %20 and ї its two UTF-8 bytes, %D1%97.
    EXPECT_EQ(encodeUri("https://x.example/a b?q=ї#f"), "https://x.example/a%20b?q=%D1%97#f");
}

TEST(MenuCommands, TheBoundaryIsMadeOncePerRunOfLettersAToY) {
    // Gives 0 and a value just below 1 in turn, beginning with 0, because the counter is raised
    // before it is tested. The boundary takes one draw for each letter, so the result shows both
    // ends of the range: 0 gives a, and the highest draw gives y and never runs over to z.
    class Extremes final : public Random {
    public:
        Extremes() : Random(0) {}
        double next() override { return (++draws % 2) != 0 ? 0.0 : 0.9999999999; }
        int draws = 0;
    } extremes;
    const std::string boundary = UploadPostHelper::makeBoundary(extremes);
    std::string alternating;
    for (int i = 0; i < 16; ++i) {
        alternating += "ay";
    }
    EXPECT_EQ(boundary, alternating) << "the lowest and highest draws";

    Commands game;
    const std::string first = game.commands->getBoundary();
    EXPECT_EQ(first.size(), 32U);
    EXPECT_EQ(first.find_first_not_of("abcdefghijklmnopqrstuvwxy"), std::string::npos);
    // The value has to stay the same within a run, since the content type and the body of a post
    // must name the same boundary.
    EXPECT_EQ(game.commands->getBoundary(), first);
    game.start();
    EXPECT_NE(game.commands->getBoundary(), first) << "a new run makes a new one";
}

/// Parses the body as a mail parser would, with the request's own content type, and decodes the PNG file part.
/// Prints one line per part ("name|filename|value") and, for the file, its pixels as RRGGBBAA words.
constexpr const char* multipartReader = R"py(
import sys, zlib, struct
from email.parser import BytesParser
from email import policy

head, body = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()
message = BytesParser(policy=policy.HTTP).parsebytes(b'Content-Type: ' + head + b'\r\n\r\n' + body)
assert message.is_multipart(), 'not multipart'

def pixels(png):
    assert png[:8] == b'\x89PNG\r\n\x1a\n'
    at, idat, width, height = 8, b'', 0, 0
    while at < len(png):
        length, kind = struct.unpack('>I4s', png[at:at + 8])
        data = png[at + 8:at + 8 + length]
        assert zlib.crc32(kind + data) == struct.unpack('>I', png[at + 8 + length:at + 12 + length])[0]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', data[:10])
            assert (depth, colour) == (8, 6)
        elif kind == b'IDAT':
            idat += data
        elif kind == b'IEND':
            break
        at += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b, c = prev[x], prev[x - 4] if x >= 4 else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = [0, a, b, (a + b) // 2, a if pa <= pb and pa <= pc else (b if pb <= pc else c)][kind]
            line[x] = (line[x] + pred) & 0xFF
        rows.append(line)
        prev = line
    return ' '.join(row[i:i + 4].hex() for row in rows for i in range(0, stride, 4))

for part in message.iter_parts():
    name = part.get_param('name', header='content-disposition')
    filename = part.get_filename() or ''
    payload = part.get_payload(decode=True)
    value = pixels(payload) if filename else payload.decode('utf-8')
    print(name + '|' + filename + '|' + value)
)py";

// Puts the script, the content type and the body into files, runs Python on them and returns what
// it printed, line by line. The body holds raw picture bytes, which would not survive as a command
// argument. If Python is missing or an assertion in the script fails before any output, the list
// is empty, and the caller notices it by the number of parts.
std::vector<std::string> readBackWithPython(const TemporaryFolders& temporary, const std::string& contentType,
                                            const std::string& body) {
    const auto script = temporary.root / "reader.py";
    TemporaryFolders::put(script, multipartReader);
    TemporaryFolders::put(temporary.root / "head", contentType);
    TemporaryFolders::put(temporary.root / "body", body);
    const std::string command = "python3 " + script.string() + " " + (temporary.root / "head").string() + " " +
                                (temporary.root / "body").string();
    // The pipe is closed on every way out. If it could not be opened, the pointer is null, the
    // closing call is skipped and the reading loop does not start.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::vector<std::string> lines;
    std::array<char, 4096> buffer{};
    std::string out;
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        // A line longer than the buffer arrives in pieces, so everything is joined first and split
        // into lines afterwards.
        out += buffer.data();
    }
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Finds a header by the line break before its name, so the same words inside another header's
// value do not match. The 4 skips that line break and the colon with its space: for Cache-Control
// the value starts 13 + 4 characters after the match. A header that is absent gives an empty
// string.
std::string headerValue(const std::string& head, const std::string& name) {
    const auto start = head.find("\r\n" + name + ": ");
    if (start == std::string::npos) {
        return "";
    }
    const auto from = start + name.size() + 4;
    return head.substr(from, head.find("\r\n", from) - from);
}

TEST(MenuCommands, TheScreenshotPostIsReadBackByAnotherParserAndItsPictureIsTheScreen) {
    LoopbackServer server(LoopbackServer::answerWith(204, ""));
    Commands game;
    // Set after the performer was built, so the performer has to read the address when it posts
    // and not keep an early copy.
    game.config.addresses.screenshotWebhook = server.url("/api/webhooks/123/secret-token");
    // The quotes need escaping in JSON, the ampersand would split a form value, and the letters
    // take two bytes each in UTF-8.
    game.account.playerName4Score = "Ліза & \"Co\"";
    game.worldName = "TXID_WORLD_NUMBERS";
    game.translator.changeLanguage("uk");
    game.commands->sendScreenshot2Discord();
    ASSERT_TRUE(game.runUntil([&] { return !game.messages.empty(); }));

    const auto request = server.requests().at(0);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // request begins.
    EXPECT_EQ(request.head.rfind("POST /api/webhooks/123/secret-token HTTP/1.1\r\n", 0), 0U);
    EXPECT_EQ(headerValue(request.head, "Cache-Control"), "no-cache");
    const std::string contentType = headerValue(request.head, "Content-Type");
    EXPECT_EQ(contentType, "multipart/form-data; boundary=" + game.commands->getBoundary());
    // The two dashes after the boundary mark the end of the whole body, and nothing may follow
    // them.
    EXPECT_TRUE(request.body.ends_with("--" + game.commands->getBoundary() + "--"));
    // IEND and its four checksum bytes close every PNG. The parser takes just one of the two line
    // breaks as its own, so the other stays behind the picture; the script stops at IEND and is
    // not disturbed by it.
    EXPECT_NE(request.body.find("IEND\xAE\x42\x60\x82\r\n\r\n--" + game.commands->getBoundary()), std::string::npos)
        << "two line breaks after the file";

    const auto parts = readBackWithPython(game.temporary, contentType, request.body);
    ASSERT_EQ(parts.size(), 4U);
    // The value begins after the last bar of the printed line, as the empty file name puts two
    // bars before it.
    const auto payload = nlohmann::json::parse(parts[0].substr(parts[0].rfind('|') + 1));
    EXPECT_EQ(parts[0].substr(0, parts[0].find('|')), "payload_json");
    // The world name is the English one although the language is Ukrainian at this point, so the
    // post does not follow the player's language.
    EXPECT_EQ(payload, (nlohmann::json{{"content", "Game / Numbers"}, {"username", "Ліза & \"Co\""}}));
    EXPECT_EQ(parts[1], "Filename||screenshot.png");
    // The pixels come row by row and have to equal the screen bit for bit, including the colour of
    // the fully transparent one.
    EXPECT_EQ(parts[2], "slide[image]|screenshot.png|ff0000ff 00ff00ff 0000ffff 12345678 ffffff00 000000ff");
    EXPECT_EQ(parts[3], "Upload||Submit Query");

    const MessageRequest& accepted = game.messages.at(0);
    EXPECT_EQ(accepted.caption, "TXID_MSGCAP_SCREENSHOTOK");
    EXPECT_EQ(accepted.text, "TXID_MSG_TEXTAFTERSCREENSHOTOK\nTXID_MSG_SCREENSHOTSUBMITTEDFROM Ліза & \"Co\"");
    ASSERT_EQ(accepted.answers.size(), 3U);
    accepted.answers[1].effect();
    EXPECT_EQ(game.browser.opened, std::vector{game.config.addresses.communityInvite});

    for (const auto& line : game.log.lines()) {
        // The token is part of the webhook address, so neither the log nor an analytics event may
        // repeat that address.
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    }
    for (const auto& event : game.analytics->events) {
        EXPECT_EQ(describeEvent(event.name, event.parameters).find("secret-token"), std::string::npos);
    }
}

TEST(MenuCommands, TheNameChangeFromTheResultBoxIsStoredAndConfirmed) {
    LoopbackServer server(LoopbackServer::answerWith(200, "{}"));
    Commands game;
    game.config.addresses.screenshotWebhook = server.url("/api/webhooks/1/t");
    game.commands->sendScreenshot2Discord();
    ASSERT_TRUE(game.runUntil([&] { return !game.messages.empty(); }));
    const std::string before = game.account.playerName4Score;
    // The third answer of the result box asks for a new name through the keyboard, which starts
    // with the current one.
    game.messages.at(0).answers.at(2).effect();

    ASSERT_EQ(game.keyboards.size(), 1U);
    const KeyboardRequest& keyboard = game.keyboards[0];
    EXPECT_EQ(keyboard.caption, "TXID_CAP_SELECTPLAYERNAME");
    EXPECT_EQ(keyboard.text, before);
    EXPECT_EQ(keyboard.maxLength, 20);
    keyboard.onDone("");
    EXPECT_EQ(game.account.playerName4Score, before);
    EXPECT_EQ(game.messages.size(), 1U) << "an empty name changes nothing and shows nothing";

    // Exactly as long as the limit of 20, so it has to be stored without being cut.
    const std::string twenty = "Twenty letters name!";
    keyboard.onDone(twenty);
    EXPECT_EQ(game.account.playerName4Score, twenty);
    // The fallback differs from the name, so a value that was never stored could not pass.
    EXPECT_EQ(game.account.getParamOfName("playerName4Score", "x"), twenty);
    EXPECT_EQ(game.messages.back().caption, "TXID_MSGCAP_PLAYERNAMECHANGED");
    EXPECT_EQ(game.messages.back().text, "TXID_MSG_PLAYERNAME: " + twenty);
}

TEST(MenuCommands, EachPostReportsItsOwnResultOnce) {
    struct Case {
        // Without a status no server answers at all. The codes sit on both sides of the limits:
        // 200 and 299 are successes, 199 and 300 are failures.
        std::optional<int> status;
        const char* caption;
    };
    for (const auto& [status, caption] :
         {Case{199, "TXID_SOMETHINGWRONG"}, Case{200, "TXID_MSGCAP_SCREENSHOTOK"},
          Case{299, "TXID_MSGCAP_SCREENSHOTOK"}, Case{300, "TXID_SOMETHINGWRONG"}, Case{500, "TXID_SOMETHINGWRONG"},
          Case{std::nullopt, "TXID_SOMETHINGWRONG"}}) {
        Commands game;
        std::optional<LoopbackServer> server;
        if (status) {
            server.emplace(LoopbackServer::answerWith(*status, "body"));
            game.config.addresses.screenshotWebhook = server->url("/api/webhooks/9/t");
        } else {
            // The server lives only until the end of this statement, so the address points to a
            // port where nobody listens any more and the connection fails.
            game.config.addresses.screenshotWebhook = LoopbackServer(LoopbackServer::answerWith(200, "")).url();
        }
        game.commands->sendScreenshot2Discord();
        // A second post starts while the first is still under way. Each has to bring its own
        // message, so two are expected.
        game.commands->sendScreenshot2Discord();
        ASSERT_TRUE(game.runUntil([&] { return game.commands->postsUnderWay() == 0; }));
        // Turns the loop a little longer after both posts are done, so that a message shown twice
        // would turn up before the count.
        testing::runTurns(game.loop);
        ASSERT_EQ(game.messages.size(), 2U) << status.value_or(0);
        EXPECT_EQ(game.messages[0].caption, caption);
        EXPECT_EQ(game.messages[1].caption, caption);
    }

    Commands unset;
    // The message is there without a single turn of the loop, so a missing address is reported at
    // once.
    unset.commands->sendScreenshot2Discord();
    ASSERT_EQ(unset.messages.size(), 1U) << "no webhook is a failure, with no request";
    EXPECT_EQ(unset.messages[0].caption, "TXID_SOMETHINGWRONG");
    EXPECT_EQ(unset.http->activeRequests(), 0);
}

TEST(MenuCommands, ScoreAndVotePostsAreFormsToTheirWebhooks) {
    LoopbackServer server(LoopbackServer::answerWith(200, ""));
    Commands game;
    game.config.addresses.scoreWebhook = server.url("/score");
    game.config.addresses.pollWebhook = server.url("/poll");
    game.account.playerName4Score = "Pat";
    game.commands->sendScore2Discord("daily", "15");
    game.commands->sendVote2Discord("q7", "TXID_WORLD_NUMBERS?", 2, 3, "Yes");
    // Waits for the requests to reach the server and not for a message box.
    ASSERT_TRUE(game.runUntil([&] { return server.requests().size() == 2; }));
    std::vector<std::string> bodies{server.requests()[0].body, server.requests()[1].body};
    // The two requests may arrive in either order. Sorting puts the score before the vote, so each
    // can be compared at a fixed place.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies[0],
              Http::formEncoded(
                  {{"username", "Pat"}, {"content", "**TXID_SCORE**: 15 TXID_SCORE_FLOORS - TXID_CONTESTMODE daily"}}));
    // The id is replaced inside a longer text: TXID_WORLD_NUMBERS? becomes Numbers? with its
    // question mark kept.
    EXPECT_EQ(bodies[1], Http::formEncoded({{"username", "Poll q7 vote"}, {"content", "Numbers? - Vote 2/3: Yes"}}));
}

TEST(MenuCommands, TheSavesAndTheConsoleGoWhereTheyAreAsked) {
    Commands game;
    // Building the game may already have written to the log, and the three lines counted below
    // have to come from this command alone.
    game.log.clear();
    game.commands->logSaves2Console();
    const auto lines = game.log.lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], "Save data");
    EXPECT_EQ(lines[1], "Global");
    game.commands->copyConsole2Clipboard();
    // The log is read after the copy was made, so a line written once the text had been taken
    // would make the two differ.
    EXPECT_EQ(game.clipboard.held, game.log.text());
}

} // namespace
} // namespace tally

// Feeds the local backend's router requests as the server would hand them over, without a socket:
//   METHOD TARGET
//   AUTHORIZATION    ("$token" stands for the token of a player who has logged in)
//   SIGNATURE        ("$sign" stands for the right signature of the body)
//   BODY...
// A request may be refused with any status, and must do nothing worse.

#include <stdlib.h>

#include <filesystem>

#include "backend/framework/Publication.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Router.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Admissions.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/AuthRecords.h"
#include "sdk/web/Wire.h"
#include "tables/shared/ShippedSharedTables.h"

// Last, for only its unescaping: the resolver's header, which it includes, defines a name of the methods.
#include <httplib.h>
#undef DELETE

namespace ember::backend {
namespace {

constexpr std::string_view TOKEN_MARK = "$token";
constexpr std::string_view SIGNATURE_MARK = "$sign";
constexpr uint64_t SEED = 1;

std::string NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "backend-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    return pattern;
}

/// The text of a string member of a JSON answer; empty without one.
std::string MemberOf(const std::string& json, const std::string& name) {
    const std::string opening = "\"" + name + "\":\"";
    const size_t start = json.find(opening);
    if (start == std::string::npos) {
        return {};
    }
    const size_t valueStart = start + opening.size();
    return json.substr(valueStart, json.find('"', valueStart) - valueStart);
}

/// The first three lines, and the rest of the text after them.
std::vector<std::string> LeadingLines(std::string_view text) {
    constexpr size_t HEAD_LINES = 3;
    std::vector<std::string> lines;
    while (lines.size() < HEAD_LINES) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return lines;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.emplace_back(text);
    return lines;
}

std::map<std::string, std::string> QueryOf(std::string_view query) {
    std::map<std::string, std::string> parameters;
    if (query.empty()) {
        return parameters;
    }
    for (const std::string& pair : Split(query, '&')) {
        const size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        parameters.emplace(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    }
    return parameters;
}

/// One backend over a folder of its own, for the whole run, with one player who has logged in.
class FuzzedBackend {
public:
    FuzzedBackend() : folder(NewFolder()), settings(Settings::Load(folder)), db(folder + "/backend.db") {
        vantel::SignUpBody signUp;
        signUp.version = "1";
        Operate([&](Context& context) {
            Schema::UpgradeAll(db);
            publication.Publish(context, vantel::ShippedSharedTables::ReadFiles());
            signUp.invitation =
                Admissions::Invite(context, TimeSpan::FromDays(1), "the fuzzer's player").code;
        });
        const std::string account = Serve(Signed(HttpMethod::POST, "/user", Json::Write(signUp))).body;
        const vantel::LoginBody login{.userUuid = MemberOf(account, "userUuid"),
                                      .password = MemberOf(account, "password"),
                                      .version = "1"};
        token =
            MemberOf(Serve(Signed(HttpMethod::POST, "/auth/login", Json::Write(login))).body, "accessToken");
        if (token.empty()) {
            std::abort();
        }
    }

    ~FuzzedBackend() { std::filesystem::remove_all(folder); }

    /// Null for text that does not describe a request.
    std::optional<Request> Parse(std::string_view text) const {
        const std::vector<std::string> lines = LeadingLines(text);
        if (lines.size() < 3) {
            return std::nullopt;
        }
        const std::vector<std::string> start = Split(lines[0], ' ');
        const std::optional<HttpMethod> method = MethodNamed(start.at(0));
        if (!method || start.size() != 2) {
            return std::nullopt;
        }

        const std::string& target = start[1];
        const size_t queryStart = std::min(target.find('?'), target.size());
        Request request{
            .method = *method,
            .path = httplib::detail::decode_url(target.substr(0, queryStart), false),
            .query = QueryOf(std::string_view(target).substr(std::min(queryStart + 1, target.size()))),
            .authorization = Replace(lines[1], TOKEN_MARK, token),
            .body = lines.size() > 3 ? lines[3] : "",
        };
        request.signature = lines[2] == SIGNATURE_MARK ? SignatureOf(request.body) : lines[2];
        return request;
    }

    /// As the server answers: a refusal is an answer, and anything else thrown a fault of its own.
    Response Serve(const Request& request) {
        try {
            Response response;
            const Router::Prepared prepared = Router::Prepare(settings, request);
            Operate([&](Context& context) { response = Router::Serve(context, request, prepared); });
            return response;
        } catch (const Refusal& refusal) {
            return refusal.Answer();
        } catch (const Error&) {
            return Response::Refused(Status::InternalError, "The backend failed");
        }
    }

private:
    static std::optional<HttpMethod> MethodNamed(std::string_view name) {
        for (const HttpMethod method :
             {HttpMethod::GET, HttpMethod::POST, HttpMethod::PUT, HttpMethod::PATCH, HttpMethod::DELETE}) {
            if (EnumName(method) == name) {
                return method;
            }
        }
        return std::nullopt;
    }

    std::string SignatureOf(const std::string& body) const {
        return vantel::Wire::Signature(body, vantel::Wire::SaltOf(settings.sdkKey));
    }

    Request Signed(HttpMethod method, std::string path, std::string body) const {
        return {.method = method, .path = std::move(path), .signature = SignatureOf(body), .body = body};
    }

    void Operate(const std::function<void(Context&)>& work) {
        Context context{db, publication, service, random, settings, baseUrl, Clock::UtcNow()};
        db.Transact([&] { work(context); });
    }

    std::string folder;
    Settings settings;
    Database db;
    Publication publication;
    ServiceState service;
    SeededRandom random{SEED};
    std::string baseUrl = "http://127.0.0.1:1";
    std::string token;
};

}  // namespace
}  // namespace ember::backend

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static ember::backend::FuzzedBackend backend;
    if (const auto request = backend.Parse({data, size})) {
        backend.Serve(*request);
    }
    return 0;
}

/*
 * Runs a level's script against a Course, and does so twice. The first run serves to draw the
 * ground; the second gets that ground as its survey and yields the record. Each run has an
 * Interpreter of its own, which takes the library first, so that its pieces are defined before the
 * level uses them. run() hands a statement to a built-in command, to a piece or to the block that
 * was passed to a piece, and the last two come back to run().
 */
#include "bake/levels/Interpreter.h"

#include "bake/SourceError.h"
#include "bake/levels/Commands.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr int MAX_PIECE_DEPTH = 40;

class Interpreter {
public:
    explicit Interpreter(Course& course) : course_(course), commands_(trackCommands()) {
        commands_.merge(objectCommands());
    }

    void runLibrary(const Script& script) { run(script, root_); }

    void runLevel(const Script& script) {
        Frame frame{Variables(&root_.variables)};
        run(script, frame);
    }

private:
    void run(const Script& script, Frame& frame) {
        // Belongs to this one script, so an `if` inside a nested block leaves the outer `else`
        // alone.
        bool elseDue = false;
        for (const Statement& statement : script)
            atLine(statement.file, statement.line, [&] {
                if (statement.command == "piece")
                    return define(statement);
                // Renewed before each statement that is carried out, since the one before may have
                // moved the pen or set the theme.
                publishCourse();
                Call call(statement, frame, course_, [&] { run(statement.block, frame); });
                if (statement.command == "if" || statement.command == "else")
                    branch(statement, call, elseDue);
                else
                    carryOut(statement, call);
                call.checkAllUsed();
            });
    }

    /// What every expression may ask about.
    void publishCourse() {
        root_.setMark("pen", course_.pen.position());
        root_.variables.set("pen.angle", course_.pen.heading());
        if (const auto theme = course_.settings.find("theme"); theme != course_.settings.end())
            root_.variables.set("theme", theme->second.number().value_or(0));
    }

    static void branch(const Statement& statement, Call& call, bool& elseDue) {
        const bool isIf = statement.command == "if";
        const bool taken = isIf ? call.number("condition") != 0 : elseDue;
        elseDue = isIf && !taken;
        // Asked for even when the branch is skipped, so that checkAllUsed() does not take the
        // block for an unused one.
        const Drawing& block = call.block();
        if (taken)
            block();
    }

    // Keeps a pointer to the statement, so the scripts must outlive the interpreter. The piece can
    // be used from here on, not earlier, and its name may be neither a command's nor another
    // piece's.
    void define(const Statement& piece) {
        if (piece.arguments.empty() || commands_.contains(piece.arguments.front().text) ||
            !pieces_.emplace(piece.arguments.front().text, &piece).second)
            throw Error("a piece needs a name of its own");
    }

    void carryOut(const Statement& statement, Call& call) {
        if (statement.command == "contents") {
            // The block runs in the frame of whoever used the piece, so it sees the variables of
            // that place and not those of the piece. Outside a piece this does nothing.
            if (call.frame.contents)
                run(*call.frame.contents, *call.frame.caller);
        } else if (const auto command = commands_.find(statement.command); command != commands_.end()) {
            command->second(call);
        } else if (const auto piece = pieces_.find(statement.command); piece != pieces_.end()) {
            usePiece(*piece->second, statement, call);
        } else {
            throw Error("there is no command or piece `{}`", statement.command);
        }
    }

    void usePiece(const Statement& piece, const Statement& statement, Call& call) {
        // Forty uses may be nested in one another; the next one throws, before endless recursion
        // can exhaust the stack.
        if (++depth_ > MAX_PIECE_DEPTH)
            throw Error("`{}` keeps using itself", statement.command);
        // The parent is the root and not the caller: what a piece needs from the place that uses
        // it must come in as a parameter.
        Frame frame{Variables(&root_.variables), ++uses_, &statement.block, &call.frame};
        const Call defaults(piece, frame, course_, {});
        // The first argument is the piece's own name. The rest are bound in order into the new
        // frame, so a default can build on the parameters before it.
        for (const Argument& parameter : std::span(piece.arguments).subspan(1))
            bind(parameter, call, defaults, statement.command);
        // A block given to a piece that has no `contents` stays unclaimed, and the check below
        // reports it.
        if (takesContents(piece.block))
            call.block();
        call.checkAllUsed();
        try {
            run(piece.block, frame);
        } catch (const SourceError& error) {
            // A use inside another piece passes the error on, and the outermost adds the line of
            // its own use. If the level uses A and A uses B, a mistake in B's body is wrapped
            // once, as "in `A`".
            if (frame.caller->caller)
                throw;
            throw SourceError(statement.file, statement.line,
                              fmt::format("in `{}`:\n{}", statement.command, error.what()));
        }
        --depth_;
    }

    /// A parameter is a number, a `$word` or an `@point`. Its default is worked out inside the piece.
    static void bind(const Argument& parameter, Call& call, const Call& defaults, std::string_view piece) {
        const bool hasDefault = !parameter.name.empty();
        const std::string& declared = hasDefault ? parameter.name : parameter.text;
        const std::string name = declared.substr(declared.find_first_not_of("$@"));
        const std::optional<std::string_view> given = call.take(name);
        if (!given && !hasDefault)
            throw Error("`{}` needs its `{}`", piece, name);

        // An argument is read in the caller's frame, a default in the piece's. Either way the
        // value is stored in the piece's frame.
        const Call& reader = given ? call : defaults;
        const std::string_view text = given ? *given : parameter.text;
        if (declared.starts_with('@'))
            defaults.frame.setMark(name, reader.toPoint(text));
        else if (declared.starts_with('$'))
            defaults.frame.variables.set(name, reader.toWord(text));
        else
            defaults.frame.variables.set(name, reader.toNumber(text));
    }

    // Looks into nested blocks too, since a piece may pass its contents on inside a block for
    // another piece.
    static bool takesContents(const Script& script) {
        return std::ranges::any_of(script, [](const Statement& statement) {
            return statement.command == "contents" || takesContents(statement.block);
        });
    }

    Course& course_;
    Commands commands_;
    std::map<std::string, const Statement*> pieces_;
    Frame root_;
    int uses_ = 0;
    int depth_ = 0;
};

void runOn(Course& course, const Script& library, const Script& level) {
    Interpreter interpreter(course);
    interpreter.runLibrary(library);
    interpreter.runLevel(level);
}

} // namespace

Value buildLevel(const Script& library, const Script& level, const Path& file) {
    Course survey;
    runOn(survey, library, level);
    Course course(survey.pen.ground());
    runOn(course, library, level);
    // What the level lacks as a whole has no line of its own, so it is reported at the last
    // statement.
    return atLine(file, level.empty() ? 1 : level.back().line, [&] { return course.complete(); });
}

} // namespace vrombo::bake

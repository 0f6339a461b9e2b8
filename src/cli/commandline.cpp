/*
 * Builds the argument handling shared by every sub-command on top of QCommandLineParser. A command
 * registers its options, positional arguments and examples, then calls parse once. parse reports
 * parser errors, prints help, or checks the positional count, returning kGoOn when the command
 * should continue. Help is produced either as wrapped plain text or as a troff manual section,
 * chosen by a file-wide format set through SetHelpFormat. Errors are printed through fail with the
 * command's name, and the exit statuses are taken from command.h.
 */
#include "cli/commandline.h"

#include "cli/troff.h"

#include <QCoreApplication>

#include <algorithm>

namespace vistrola::cli {

namespace {

// Shared by every CommandLine and read only when --help is handled, so SetHelpFormat must run
// before parse to take effect.
HelpFormat helpFormat = HelpFormat::Text;

// "  --out FILE" / "  -h, --help" as the option list shows it.
QString optionSynopsis(const QCommandLineOption &option)
{
    // One-letter names get one dash and longer ones two, so {"h", "help"} gives "-h, --help". The
    // value name is appended, as in "--out FILE".
    QStringList names;
    for (const QString &n : option.names())
        names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// Appends `text` wrapped to `width` columns, continuation lines indented by `indent`.
void appendWrapped(QString &help, const QString &first, const QString &text, int indent, int width = 100)
{
    // The label is padded to the indent column. A label as long as the indent or longer gets a
    // line of its own, and the text then starts on the next line at the indent. With indent 28, "
    // --size WxH" (12 characters) shares its line, while a 30-character label does not.
    QString line = first.leftJustified(indent);
    if (!first.isEmpty() && first.size() >= indent) {
        help += first + QLatin1Char('\n');
        line = QString(indent, QLatin1Char(' '));
    }
    // Each '\n' in the text starts a new paragraph at the indent; an empty paragraph yields a
    // blank line.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            line = QString(indent, QLatin1Char(' '));
        bool empty = true;
        for (const QString &word : paragraphs[p].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word breaks the line only when the line already holds a word. A single word longer
            // than the width therefore stays whole and overruns the width.
            if (!empty && line.size() + 1 + word.size() > width) {
                help += line + QLatin1Char('\n');
                line = QString(indent, QLatin1Char(' '));
                empty = true;
            }
            line += (empty ? QString() : QStringLiteral(" ")) + word;
            empty = false;
        }
        // A line holding only indent spaces is written as a bare newline, so no trailing spaces
        // are emitted.
        help += line.trimmed().isEmpty() ? QStringLiteral("\n") : line + QLatin1Char('\n');
    }
}

// An option's description with its default, as "Write speed ... (default: max)."
QString optionDescription(const QCommandLineOption &option)
{
    QString text = option.description();
    if (!option.defaultValues().isEmpty()) {
        // The default goes before a final period. "The page, from 1." with default "1" becomes
        // "The page, from 1 (default: 1).", and several defaults are joined with ", ".
        const bool stop = text.endsWith(QLatin1Char('.'));
        if (stop)
            text.chop(1);
        text += QCoreApplication::translate("CommandLine", " (default: %1)").arg(option.defaultValues().join(QStringLiteral(", ")));
        if (stop)
            text += QLatin1Char('.');
    }
    return text;
}

} // namespace

void SetHelpFormat(HelpFormat format)
{
    helpFormat = format;
}

const std::vector<ExitStatusEntry> &ExitStatuses()
{
    // Built once on first use; its order is the order ExitStatusHelp lists.
    static const std::vector<ExitStatusEntry> statuses = {
        {kExitOk, QT_TRANSLATE_NOOP("CommandLine", "done")},
        {kExitFailed, QT_TRANSLATE_NOOP("CommandLine", "failed")},
        {kExitUsage, QT_TRANSLATE_NOOP("CommandLine", "usage error")},
        {kExitCancelled, QT_TRANSLATE_NOOP("CommandLine", "cancelled (Ctrl-C)")}};
    return statuses;
}

QString ExitStatusHelp()
{
    QStringList parts;
    for (const ExitStatusEntry &e : ExitStatuses())
        parts << QStringLiteral("%1 %2").arg(e.status).arg(QCoreApplication::translate("CommandLine", e.meaning));
    // Untranslated this reads "Exit status: 0 done, 1 failed, 2 usage error, 130 cancelled
    // (Ctrl-C).".
    return QCoreApplication::translate("CommandLine", "Exit status: %1.\n").arg(parts.join(QStringLiteral(", ")));
}

// help_ is added to the parser here but kept out of options_, so both help renderings can place it
// after the command's own options.
CommandLine::CommandLine(const char *command, const QString &arguments, const QString &description)
    : command_(command),
      arguments_(arguments),
      description_(description),
      help_(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("CommandLine", "Show this help."))
{
    // A single-dash word such as "-page" is read as the long option --page rather than as a
    // cluster of one-letter options.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
}

void CommandLine::addOption(const QCommandLineOption &option)
{
    parser_.addOption(option);
    // options_ keeps the options in the order they were added, which is the order the help lists
    // them.
    options_.push_back(option);
}

// Each pointer is dereferenced and its option copied, so the pointers must be non-null but need
// only live through this call.
void CommandLine::addOptions(std::initializer_list<const QCommandLineOption *> options)
{
    for (const QCommandLineOption *o : options)
        addOption(*o);
}

void CommandLine::addArgument(const QString &name, const QString &description)
{
    positional_.emplace_back(name, description);
}

void CommandLine::addExample(const QString &commandLine, const QString &what)
{
    examples_.emplace_back(commandLine, what);
}

QString CommandLine::helpText() const
{
    QString help = QCoreApplication::translate("CommandLine", "Usage: vistrola-make %1 %2\n\n").arg(QLatin1String(command_), arguments_);
    appendWrapped(help, {}, description_, 0);
    if (!positional_.empty()) {
        help += QCoreApplication::translate("CommandLine", "\nArguments:\n");
        for (const auto &[name, text] : positional_)
            appendWrapped(help, QStringLiteral("  ") + name, text, 28);
    }
    help += QCoreApplication::translate("CommandLine", "\nOptions:\n");
    // A copy of options_ with help_ appended last, so options_ itself never contains help_.
    std::vector<QCommandLineOption> all = options_;
    all.push_back(help_);
    for (const QCommandLineOption &o : all)
        appendWrapped(help, QStringLiteral("  ") + optionSynopsis(o), optionDescription(o), 28);
    if (!examples_.empty()) {
        help += QCoreApplication::translate("CommandLine", "\nExamples:\n");
        for (const auto &[line, what] : examples_) {
            // The example line is printed verbatim; its explanation is wrapped beneath it at
            // indent 6.
            help += QStringLiteral("  ") + line + QLatin1Char('\n');
            if (!what.isEmpty())
                appendWrapped(help, {}, what, 6);
        }
    }
    help += QLatin1Char('\n') + ExitStatusHelp();
    return help;
}

QString CommandLine::manualText() const
{
    // .SS without arguments takes the next line as the heading, so no quoting is needed.
    QString man = QStringLiteral(".SS\n%1\n").arg(TroffLine(QStringLiteral("vistrola-make %1 %2").arg(QLatin1String(command_), arguments_)));
    man += TroffText(description_) + QLatin1Char('\n');
    if (!positional_.empty()) {
        man += QStringLiteral(".PP\nArguments:\n");
        for (const auto &[name, text] : positional_)
            man += QStringLiteral(".TP\n.I %1\n%2\n").arg(TroffLine(name), TroffText(text));
    }
    man += QStringLiteral(".PP\nOptions:\n");
    for (const QCommandLineOption &o : options_) {
        QStringList names;
        for (const QString &n : o.names())
            names << QStringLiteral("\\fB%1\\fR").arg(TroffLine((n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n));
        QString tag = names.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty())
            tag += QStringLiteral(" \\fI%1\\fR").arg(TroffLine(o.valueName()));
        man += QStringLiteral(".TP\n%1\n%2\n").arg(tag, TroffText(optionDescription(o)));
    }
    // The help entry is written out with its dashes escaped instead of going through the loop,
    // since help_ is not in options_.
    man += QStringLiteral(".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n%1\n").arg(TroffText(help_.description()));
    if (!examples_.empty()) {
        man += QStringLiteral(".PP\nExamples:\n");
        for (const auto &[line, what] : examples_) {
            // .nf and .fi keep the example line unfilled, and .RS/.RE indent it. An explanation
            // sits in a nested .RS block, one step further in.
            man += QStringLiteral(".PP\n.RS\n.nf\n%1\n.fi\n").arg(TroffLine(line));
            if (!what.isEmpty())
                man += QStringLiteral(".RS\n%1\n.RE\n").arg(TroffText(what));
            man += QStringLiteral(".RE\n");
        }
    }
    return man;
}

int CommandLine::parse(const QStringList &args, int minArgs, int maxArgs)
{
    // Parser errors, such as an unknown option or a missing value, become usage errors carrying
    // the parser's own text.
    if (!parser_.parse(args))
        return usageError(parser_.errorText());
    // --help is checked before the positional count, so "menu --help" without a project still
    // prints help. It returns kExitOk, which callers treat as final because it is not kGoOn.
    if (parser_.isSet(help_)) {
        out() << (helpFormat == HelpFormat::Manual ? manualText() : helpText());
        out().flush();
        return kExitOk;
    }
    // A negative maxArgs means there is no upper limit on positional arguments.
    const qsizetype n = parser_.positionalArguments().size();
    if (n < minArgs || (maxArgs >= 0 && n > maxArgs)) {
        // Too many arguments names the first surplus one: with maxArgs 1 and "a.vsa b", the
        // message is "unexpected argument 'b'". Too few lists the declared names instead, as in
        // "PROJECT expected".
        if (n > maxArgs && maxArgs >= 0 && n > 0)
            return usageError(QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(parser_.positionalArguments().value(maxArgs)));
        QStringList names;
        for (const auto &argument : positional_)
            names << argument.first;
        return usageError(names.isEmpty() ? QCoreApplication::translate("CommandLine", "missing arguments")
                                          : QCoreApplication::translate("CommandLine", "%1 expected").arg(names.join(QLatin1Char(' '))));
    }
    return kGoOn;
}

int CommandLine::usageError(const QString &message) const
{
    // Adds a pointer to the command's help and returns kExitUsage (2) instead of fail's
    // kExitFailed.
    fail(command_, message + QCoreApplication::translate("CommandLine", " (see 'vistrola-make help %1')").arg(QLatin1String(command_)));
    return kExitUsage;
}

int CommandLine::failure(const QString &message) const
{
    // Prints through fail and returns its kExitFailed (1).
    return fail(command_, message);
}

int CommandLine::cancelled() const
{
    // Prints "cancelled" and returns kExitCancelled (130) rather than fail's own status.
    fail(command_, QCoreApplication::translate("CommandLine", "cancelled"));
    return kExitCancelled;
}

} // namespace vistrola::cli

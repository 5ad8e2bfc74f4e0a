#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

namespace tessaly {

/// The system's words for the operation on the file that has just failed.
QString FailureText(const QFileDevice& file);

/// Replaces a file only once its successor is whole: the bytes go to a new file beside it, which `Commit`
/// moves into place. Without that the old file stays and the new one is removed; what a killed process of
/// this user left of one goes with the next replacement of the same file. The name is resolved once, for
/// the check that output does not go over an input and for the write alike, as `OutputTarget` has it.
/// A device or a pipe cannot be replaced and is written directly.
class SafeFile {
public:
    /// How the path is taken. A name that a file of the report or a setting stores is resolved as by
    /// `ResolvePath`. Output that a user or a host has named is written under exactly that name, and never
    /// over a file that this process reads (`NoteInput`). A report that is saved under a name that a user or
    /// a host has given goes under exactly that name too, and its caller checks what it may replace.
    enum class NameMatch { AnyCase, Exact, ExactSave };

    explicit SafeFile(const QString& path, NameMatch match = NameMatch::AnyCase);
    ~SafeFile();

    /// False when the file cannot be written, or when it is an input that output must not go over.
    [[nodiscard]] bool Open();

    /// Where to write between `Open` and `Commit`.
    QFileDevice& Device();

    /// False, with the old file untouched, when this or any earlier write failed, or when the file has
    /// become an input since it was opened.
    [[nodiscard]] bool Commit();

    /// The input that output was to go over, by the name that it was read under; empty when none.
    const QString& OverwrittenInput() const { return input_; }

    /// The system's words for the first failure.
    QString ErrorText() const;

    /// The system's code for the first write that failed; 0 while none has.
    struct Cause {
        void Note(int code);
        int code = 0;
    };

private:
    bool GoesOverInput();

    class Replacement;

    QString target_;
    std::unique_ptr<Replacement> file_;
    bool guarded_ = false;
    QString input_;
};

/// Gives the file this content, or leaves it as it was and answers false.
[[nodiscard]] bool ReplaceFile(const QString& path, const QByteArray& content);

} // namespace tessaly

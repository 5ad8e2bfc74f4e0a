#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tessaly {

struct FileIdentity;

/// The system's words for the operation on the file that has just failed.
QString FailureText(const QFileDevice& file);

/// Replaces a file only once its successor is whole: the bytes go to a new file beside it, which `Commit`
/// moves into place, or copies into the old file where a new one could not keep all that the old one has.
/// Without that the old file stays and the new one is removed; what a killed process of this user left of
/// one goes with the next replacement of the same file. The name is resolved once, as `OutputTarget` has
/// it, and what it leads to is opened once: the check that output does not go over an input and the write
/// are both made through that descriptor. A device, a pipe or a descriptor that the name gives, such as
/// /dev/stdout, cannot be replaced and is written directly.
class SafeFile {
public:
    /// How the path is taken. A name that a file of the report or a setting stores is resolved as by
    /// `ResolvePath`. Output that a user or a host has named is written under exactly that name, and never
    /// over a file that this process reads (`NoteInput`).
    enum class NameMatch { AnyCase, Exact };

    /// The name by which an input was read that is this file; nothing when it is none.
    using InputCheck = std::function<std::optional<QString>(const FileIdentity&)>;

    /// Output goes over no file that `inputs` knows; without them, output under an exact name goes over no
    /// input at all, and a name that is stored over any file.
    explicit SafeFile(const QString& path, NameMatch match = NameMatch::AnyCase, InputCheck inputs = {});
    ~SafeFile();

    /// False when the file cannot be written, or when it is an input that output must not go over.
    [[nodiscard]] bool Open();

    /// Where to write between `Open` and `Commit`.
    QFileDevice& Device();

    /// False, with the old file untouched, when this or any earlier write failed, or when the file has
    /// become an input since it was opened.
    [[nodiscard]] bool Commit();

    /// The file that `Commit` wrote, where it was one.
    std::optional<FileIdentity> Written() const;

    /// The input that output was to go over, by the name that it was read under; empty when none. That is
    /// also an input whose name differs in case only from that of a new file, which a later look for the
    /// input could find in its place (`BesideInput`).
    const QString& OverwrittenInput() const { return input_; }
    bool BesideInput() const { return beside_; }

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
    InputCheck inputs_;
    QString input_;
    bool beside_ = false;
};

/// The input that a new file of exactly that name could be found in place of, as its name differs in case
/// only from the input's; nothing when there is none, or a file has the name already.
std::optional<QString> InputOfOtherCase(const QString& path, const SafeFile::InputCheck& inputs);

/// Gives the file this content, or leaves it as it was and answers false.
[[nodiscard]] bool ReplaceFile(const QString& path, const QByteArray& content);

} // namespace tessaly

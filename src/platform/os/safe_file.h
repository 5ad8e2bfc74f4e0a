#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

namespace tessaly {

/// The system's words for the operation on the file that has just failed.
QString FailureText(const QFileDevice& file);

/// Replaces a file only once its successor is whole: the bytes go to a new file beside it, which `Commit`
/// moves into place. Without that the old file stays and the new one is removed.
/// A device or a pipe cannot be replaced and is written directly.
class SafeFile {
public:
    /// Whether an existing file whose name differs only in case is the one to replace. It is not for output
    /// that the user has named.
    enum class NameMatch { AnyCase, Exact };

    /// The path is resolved as by `ResolvePath`.
    explicit SafeFile(const QString& path, NameMatch match = NameMatch::AnyCase);
    ~SafeFile();

    [[nodiscard]] bool Open();

    /// Where to write between `Open` and `Commit`.
    QFileDevice& Device() { return *file_; }

    /// False, with the old file untouched, when this or any earlier write failed.
    [[nodiscard]] bool Commit();

    /// The system's words for the first failure.
    QString ErrorText() const;

    /// The system's code for the first write that failed; 0 while none has.
    struct Cause {
        void Note(int code);
        int code = 0;
    };

private:
    template <class File>
    void Take(std::unique_ptr<File> file);

    /// A name that Qt cannot pass on, with bytes that are not UTF-8, is replaced by the system's calls.
    struct StrayName;

    std::unique_ptr<QFileDevice> file_;
    Cause* cause_ = nullptr;
    std::unique_ptr<StrayName> stray_;
};

/// Gives the file this content, or leaves it as it was and answers false.
[[nodiscard]] bool ReplaceFile(const QString& path, const QByteArray& content);

} // namespace tessaly

#pragma once
// A shared byte buffer (the AMF3 ByteArray); Value holds it by reference.

#include <QByteArray>
#include <memory>

namespace rt {

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(QByteArray data) : data_(std::move(data)) {}
    static std::shared_ptr<ByteArray> make(QByteArray data = {})
    {
        return std::make_shared<ByteArray>(std::move(data));
    }

    QByteArray& data() noexcept { return data_; }
    const QByteArray& data() const noexcept { return data_; }
    qsizetype length() const noexcept { return data_.size(); }
    std::shared_ptr<ByteArray> clone() const { return make(data_); }

private:
    QByteArray data_;
};

} // namespace rt

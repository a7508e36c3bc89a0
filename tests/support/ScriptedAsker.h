#pragma once
// An Asker for tests, benchmarks and fuzz targets: records every message and answers from a script (Ok
// when the script is empty).

#include "base/Message.h"

#include <deque>
#include <vector>

namespace ponderix::test {

class ScriptedAsker : public base::Asker {
public:
    explicit ScriptedAsker(std::deque<base::MessageAnswer> answers = {}) : answers_(std::move(answers)) {}

    base::MessageAnswer ask(const base::Message& message) override {
        messages_.push_back(message);
        if (answers_.empty()) return base::MessageAnswer::Ok;
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    const std::vector<base::Message>& messages() const { return messages_; }
    std::vector<int> numbers() const {
        std::vector<int> result;
        for (const auto& message : messages_)
            result.push_back(message.number());
        return result;
    }
    // Adds an answer at the end of the script.
    void answer(base::MessageAnswer next) { answers_.push_back(next); }
    // Forgets the messages recorded so far (the script stays).
    void clearMessages() { messages_.clear(); }

private:
    std::deque<base::MessageAnswer> answers_;
    std::vector<base::Message> messages_;
};

} // namespace ponderix::test

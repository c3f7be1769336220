// The session engine with the fake transport, timer and prompt of the unit
// tests, driven by a byte script: which session, the radio's password, then
// per frame what the line does to the reply (pass, drop, garble, cut, add a
// byte, 0A, pull the cable, delay) and the answers to the questions. Every
// session ends, once, with the port closed; nothing is sent on a closed port;
// progress stays in 0..100; a read whose replies were not altered holds the
// radio's bytes, and a successful write leaves the image in the radio.
#include "app/app_settings.h"
#include "app/texts.h"
#include "document/version_table.h"
#include "document/workspace.h"
#include "fuzz_targets.h"
#include "link/link_engine.h"
#include "support/scripted_prompt.h"
#include "support/virtual_link.h"

namespace m52t::fuzz {

namespace {

class Script {
public:
    Script(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    // 0 once the script is used up: the line then behaves.
    uint8_t next() { return empty() ? 0 : m_data[m_pos++]; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Counts what the engine sends on a closed port.
class CheckedTransport : public FakeTransport {
public:
    using FakeTransport::FakeTransport;
    bool send(const QByteArray &frame) override
    {
        if (!isOpen())
            ++sendsWhileClosed;
        return FakeTransport::send(frame);
    }
    int sendsWhileClosed = 0;
};

} // namespace

int linkSession(const uint8_t *data, size_t size)
{
    Script script(data, size);
    VirtualClock clock;
    FakeTimer timer(clock);
    CheckedTransport transport(clock);
    ScriptedPrompt prompt;
    Workspace ws;
    AppSettings settings;
    LanguageTexts texts;
    VersionTable versions;
    LinkEngine engine(ws, settings, texts, versions, transport, timer, prompt);
    int finished = 0;
    LinkEngine::Result result;
    engine.setFinishedHandler([&](const LinkEngine::Result &r) {
        ++finished;
        result = r;
    });

    const uint8_t setup = script.next();
    const int kind = setup % 3; // read, write, radio information
    settings.factoryTestMode = (setup & 0x04) != 0;
    transport.bytewise = (setup & 0x08) != 0;
    if (setup & 0x10)
        transport.radio.setPassword(QByteArrayLiteral("1234"));
    if (setup & 0x20)
        prompt.passwordEntry = QStringLiteral("1234");
    // The radio's memory: a pattern from one byte, so the script's bytes go
    // to what the line does.
    QByteArray &memory = transport.radio.memory();
    const uint8_t seed = script.next();
    for (int i = 0; i < 0x0B00; ++i)
        memory[i] = char((i * 13 + seed) & 0xFF);
    // What a write sends differs from what the radio holds.
    QByteArray image = memory.left(RadioImage::kSize);
    for (int i = 0; i < 0x0B00; ++i)
        image[i] = char(image[i] ^ 0x5A);
    ws.image.setBytes(0, image);
    // Questions: confirmations yes, then the script's answers, then no.
    prompt.setAnswer(9004, true);
    prompt.setAnswer(9005, true);
    for (int i = 0; i < 8; ++i)
        prompt.queueAnswer((script.next() & 1) != 0);

    bool altered = false;
    transport.tamper = [&](int index, const QByteArray &frame, const QByteArray &out) {
        const uint8_t op = script.next();
        QByteArray r = out;
        switch (op % 8) {
        case 1: return frame; // no reply, the echo only
        case 2:
            if (r.size() > frame.size()) {
                r[frame.size() + script.next() % (r.size() - frame.size())] ^= char(1 + op / 8);
                altered = true;
            }
            return r;
        case 3:
            r.chop(1 + script.next() % 4);
            altered = true;
            return r;
        case 4: altered = true; return r + char(script.next());
        case 5: altered = true; return frame + char(0x0A);
        case 6: transport.disconnectOnFrame = index + 1; return r;
        case 7: transport.extraDelayMs[index + 1] = script.next() * 2; return r;
        default: return r;
        }
    };

    bool started = false;
    switch (kind) {
    case 0: started = engine.startRead(); break;
    case 1: started = engine.startWrite(); break;
    default: started = engine.startRadioInfo(); break;
    }
    // A session ends within a bound of events: each reply or timeout is one.
    clock.run(200000);
    FUZZ_CHECK(finished == (started ? 1 : 0));
    FUZZ_CHECK(!engine.isActive());
    FUZZ_CHECK(!transport.isOpen());
    FUZZ_CHECK(transport.sendsWhileClosed == 0);
    for (int p : prompt.progress)
        FUZZ_CHECK(p >= 0 && p <= 100);
    if (started && result.success() && !altered && kind == 0)
        FUZZ_CHECK(ws.image.toByteArray().left(0x0B00) == memory.left(0x0B00));
    if (started && result.success() && kind == 1) {
        // Every block of the image went out, and the radio holds what went.
        for (int a = 0; a < 0x0B00; a += 16) {
            const QByteArray expected = ws.image.toByteArray().mid(a, 16);
            FUZZ_CHECK(memory.mid(a, 16) == expected);
        }
    }
    return 0;
}

} // namespace m52t::fuzz

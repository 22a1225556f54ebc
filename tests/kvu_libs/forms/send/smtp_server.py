"""An SMTP server on a free loopback port: smtp_server.py FOLDER none|starttls|tls

Prints its port, and runs until its standard input ends. Each mail that it accepts becomes FOLDER/mail.json, as
Python's own parser reads it, with the attachment as FOLDER/attachment. When it encrypts, it does so with the new
certificate FOLDER/certificate.pem, and wants the login servis/tajné.
"""
import asyncio
import email.policy
import json
import os
import ssl
import subprocess
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder, security = sys.argv[1:]
os.chdir(folder)


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nikdo@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        seen = {name.lower(): str(value) for name, value in mail.items()}
        seen["envelope"] = " ".join([envelope.mail_from] + envelope.rcpt_tos)
        seen["body"] = mail.get_body(["plain"]).get_content()
        seen["login"] = "yes" if session.authenticated else "no"
        for part in mail.iter_attachments():
            seen["attachment"] = f"{part.get_filename()} {part.get_content_type()}"
            with open("attachment", "wb") as file:
                file.write(part.get_content())
        with open("mail.json", "w") as file:
            json.dump(seen, file)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    return AuthResult(success=tuple(login) == (b"servis", "tajné".encode()), handled=False)


def tls_context():
    subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test"
                   " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem".split(),
                   check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("certificate.pem", "key.pem")
    return context


async def main():
    tls = None if security == "none" else tls_context()
    options = {"none": {},
               "starttls": dict(tls_context=tls, authenticator=authenticate),
               "tls": dict(auth_require_tls=False, authenticator=authenticate)}[security]
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(Handler(), hostname="test", **options), "127.0.0.1", 0,
                                      ssl=tls if security == "tls" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())

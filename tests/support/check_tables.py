"""Checks every table in and below a folder with readers that we did not write: dbfread and index_dump.

Prints one line for each fault, and nothing when all is well.
"""
import datetime
import pathlib
import re
import struct
import subprocess
import sys

import dbfread


def tag_headers(index):
    """Name, key length, key expression and condition of each tag."""
    data = index.read_bytes()
    names = subprocess.run(
        ['perl', '-MXBase::Index', '-e',
         'my $i = XBase::Index->new(shift, type => "C", tag => undef) or die XBase::Index->errstr;'
         'for my $t ($i->tags) { my $x = XBase::Index->new($i->{filename}, type => "C", tag => $t);'
         'print "$t $x->{adjusted_offset}\\n" }', index],
        capture_output=True, check=True, text=True).stdout
    for line in names.splitlines():
        name, offset = line.split()
        header = data[int(offset):int(offset) + 1024]
        key, condition = header[512:].decode('cp1250').split('\0')[:2]
        yield name, struct.unpack_from('<H', header, 12)[0], key, condition


def dump(index, tag):
    """The tag's keys, without their trailing fill, and their rows."""
    output = subprocess.run(['index_dump', '--type=char', index, tag], capture_output=True, check=True).stdout
    return [(key, int(row)) for key, row in re.findall(rb'(.*?) (\d+)\n', output, re.DOTALL)]


def sortable_integer(number):
    return struct.pack('>I', number + 2**31)


def sortable_double(number):
    bits = struct.unpack('>Q', struct.pack('>d', number))[0]
    return struct.pack('>Q', bits ^ (2**64 - 1) if number < 0 else bits | 2**63)


def term_reader(term, fields, alone):
    """Makes one term of a key from a row's raw fields; None for a term that this check does not know."""
    match = re.fullmatch(r'(\w+)|(\w+)\((\w+)(?:,(\d+))?\)', term.replace(' ', '').upper())
    name = match and (match[1] or match[3])[:10]
    field = fields.get(name)
    # A null flag, or a long name that shares its first ten characters, would mislead us.
    if not field or field.reserved1 & 2 or (len(name) == 10 and sum(n[:9] == name[:9] for n in fields) > 1):
        return None

    def number(row):
        return struct.unpack('<i', row[name])[0] if field.type == 'I' else float(row[name].strip() or 0)

    def day(row):
        text = row[name].decode().strip()
        return datetime.datetime.strptime(text, '%Y%m%d').toordinal() + 1721425 if text else 0

    kind = (match[2], field.type)
    if kind in ((None, 'C'), ('DTOS', 'D')):
        return lambda row: row[name]
    if kind in (('STR', 'I'), ('STR', 'N')) and field.decimal_count == 0:
        return lambda row: b'%*d' % (int(match[4] or 10), number(row))
    if kind == ('UPPER', 'C'):
        return lambda row: row[name].decode('cp1250').replace('ß', '\0').upper().replace('\0', 'ß').encode('cp1250')
    if (kind == ('BINTOC', 'I') and not match[4]) or (alone and kind == (None, 'I')):
        return lambda row: sortable_integer(number(row))
    if alone and kind in ((None, 'N'), (None, 'D')):
        return lambda row: sortable_double(number(row) if field.type == 'N' else day(row))
    return None


def tag_faults(index, tag, rows, fields):
    name, length, expression, condition = tag
    entries = dump(index, name)
    numbers = sorted(row for _, row in entries)
    every_row = list(range(1, len(rows) + 1))
    if numbers != (sorted(set(numbers) & set(every_row)) if condition else every_row):
        yield f'tag {name} does not hold each row once'
        return

    terms = expression.split('+')
    readers = [term_reader(term, fields, len(terms) == 1) for term in terms]

    def is_right(fill):
        filled = [(key.ljust(length, fill), row) for key, row in entries]
        return filled == sorted(filled) and not (all(readers) and any(
            key != b''.join(read(rows[row - 1]) for read in readers)[:length] for key, row in filled))

    if not is_right(b' ') and not is_right(b'\0'):
        yield f'tag {name} is out of order, or has a key that is not its row\'s'


def raw_rows(table, data):
    """Deleted ones included, in the order of their numbers."""
    header = table.header
    for start in range(header.headerlen, len(data) - 1, header.recordlen):
        row, at = {}, start + 1
        for field in table.fields:
            row[field.name], at = data[at:at + field.length], at + field.length
        yield row


def table_faults(path):
    table = dbfread.DBF(str(path), encoding='cp1250', char_decode_errors='replace', load=True)
    data, header = path.read_bytes(), table.header
    if len(data) != header.headerlen + header.numrecords * header.recordlen + 1 or data[-1] != 0x1A:
        yield 'does not end where its header says'
        return
    if len(table.records) + len(table.deleted) != header.numrecords:
        yield 'has another number of rows than its header says'
    if header.mdx_flag & 1:
        index = next(p for p in path.parent.iterdir() if p.name.lower() == path.stem.lower() + '.cdx')
        rows, fields = list(raw_rows(table, data)), {field.name: field for field in table.fields}
        for tag in tag_headers(index):
            yield from tag_faults(index, tag, rows, fields)


def main(folder):
    tables = [path for path in sorted(pathlib.Path(folder).rglob('*')) if path.suffix.lower() == '.dbf']
    if not tables:
        print(f'{folder}: holds no table')
    for path in tables:
        try:
            for fault in table_faults(path):
                print(f'{path}: {fault}')
        except Exception as error:
            print(f'{path}: cannot be read: {error!r}')


main(sys.argv[1])

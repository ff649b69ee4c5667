// The calculators' pages in a real browser: the dialogs as their templates describe them, the
// boxes byte for byte as fracmat shows them, owned and unowned boxes, the keyboard, a narrow
// screen.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import {
  boxes, control, dismissBox, dismissWarning, openCalculator, randomMatrixText, setEditText,
  startBrowser,
} from './browser.mjs';

const fracmatPath = process.env.FRACMAT || fileURLToPath(new URL('../../build/release/bin/fracmat', import.meta.url));
const scratch = mkdtempSync(join(tmpdir(), 'fracmat-web-'));

// What fracmat prints for the matrices (the command may carry options): the box's text, with a line feed at its end; a refusal
// goes to standard error after the program's name, on the last line (notes may come before
// it). Its matrix files are GBK, as the edit boxes' texts are.
function fracmat(command, ...matrices) {
  const [name, ...options] = command.split(' ');
  const files = matrices.map((text, i) => {
    const file = join(scratch, `${name}-${i}.txt`);
    writeFileSync(file, execFileSync('iconv', ['-f', 'UTF-8', '-t', 'GBK'], { input: text }));
    return file;
  });
  let output;
  try {
    output = execFileSync(fracmatPath, [name, ...options, ...files], { encoding: 'utf8', stdio: 'pipe' });
  } catch (refused) {
    output = refused.stderr.match(/^fracmat: (.*\n)$/m)[1];
  }
  return output;
}

// A box's text as fracmat prints it.
function printed(text) {
  return text.endsWith('\n') ? text : `${text}\n`;
}

const ID_CALCULATE = 1000;
const ID_MATRIX_EDIT = 1004;
const ID_MATRIX1_EDIT = 1006;
const ID_RIGHT_SIDE_EDIT = 1003; // solvecalc's right-hand side B
const warning = '输入完最后一行后请不要换行，否则会计算错误!!';

let session;
// The pages may read and write the clipboard, for the tests that copy and paste.
before(async () => {
  session = await startBrowser();
  await session.browser.defaultBrowserContext().overridePermissions(new URL(session.base).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(async () => { await session.close(); });

async function calculator(program, viewport) {
  const page = await openCalculator(session, program, viewport);
  await dismissWarning(page);
  return page;
}

// Types a matrix key by key, Enter between rows, as a user would.
async function typeMatrix(page, id, text) {
  await page.click(control(page, id));
  const rows = text.split('\n');
  for (const [i, row] of rows.entries()) {
    if (i > 0) await page.keyboard.press('Enter');
    await page.keyboard.type(row);
  }
}

// A click on the button itself: an open box may lie over it, as on the desktop.
async function press(page, id = ID_CALCULATE) {
  const before = (await page.$$('.box')).length;
  await page.$eval(control(page, id), (button) => button.click());
  await page.waitForFunction((n) => document.querySelectorAll('.box').length > n, {}, before);
  const all = await boxes(page);
  return all[all.length - 1];
}

const dialogIsInert = (page) => page.$eval('.dialog', (d) => d.inert);

describe('start-up and dialog', () => {
  const programs = [
    { program: 'detcalc', caption: '分数列式计算器v1.1', warning, texts: ['输入行列式', '计算', '使用说明', '显示步骤'] },
    { program: 'invcalc', caption: '逆矩阵计算器v1.0', warning, texts: ['输入原矩阵', '计算', '使用说明', '显示步骤'] },
    { program: 'matops', caption: '矩阵基本运算器v1.0', warning, texts: ['矩阵2', '矩阵1', '加法', '减法', '乘法', '数乘', '计算', '显示步骤'] },
    { program: 'rankcalc', caption: '矩阵求秩v1.0', warning: '输完最后一行请不要换行，否则会计算错误!!', texts: ['输入矩阵', '计算', '秩', '特征值', '显示步骤'] },
    { program: 'solvecalc', caption: '线性方程组求解器v1.0', warning, texts: ['系数矩阵', '常数项', '显示步骤', '使用说明', '计算'] },
    { program: 'eigcalc', caption: '特征值与特征向量计算器v1.0', warning, texts: ['输入方阵', '计算', '使用说明', '显示步骤'] },
  ];
  for (const { program, caption, warning: text, texts } of programs) {
    test(`${program}: the warning first, then the dialog with its matrix box focused, controls in reading order`, async () => {
      const page = await openCalculator(session, program);
      assert.equal(await page.title(), caption, 'the tab shows the caption from the start');
      assert.deepEqual(await boxes(page), [{ caption: '使用说明', text, button: '确定' }]);
      assert.equal(await page.$('.dialog'), null, 'no dialog before the warning is dismissed');
      await dismissWarning(page);
      assert.equal(await page.$eval('.dialog .caption-text', (c) => c.textContent), caption);
      assert.equal(await page.title(), caption);
      const shown = await page.$$eval('.dialog .control', (all) => all.map((c) => c.textContent).filter((t) => t !== ''));
      assert.deepEqual(shown, texts);
      const matrixBox = program === 'matops' ? ID_MATRIX1_EDIT : ID_MATRIX_EDIT;
      assert.equal(await page.evaluate(() => document.activeElement.dataset.id), String(matrixBox));
      assert.deepEqual(await page.$$eval('.dialog input[type=radio]', (r) => r.filter((x) => x.checked).length), 0);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  // The pixels the Qt layer gives the same templates: 宋体 9 pt has base units of 6 x 12
  // pixels, Arial 9 pt of 7 x 14.
  const layouts = [
    { program: 'rankcalc', client: [414, 242], controls: { 1000: [302, 45, 72, 29], 1004: [35, 33, 206, 179], 1005: [309, 132, 51, 17], 1006: [309, 161, 59, 12] } },
    { program: 'detcalc', client: [359, 236], controls: { 1004: [28, 30, 214, 179] } },
  ];
  for (const { program, client, controls } of layouts) {
    test(`${program}: positions and sizes in dialog units of the template's font`, async () => {
      const page = await calculator(program);
      assert.deepEqual(await page.$eval('.dialog .client', (c) => [c.offsetWidth, c.offsetHeight]), client);
      for (const [id, rect] of Object.entries(controls))
        assert.deepEqual(await page.$eval(control(page, id), (c) => [c.offsetLeft, c.offsetTop, c.offsetWidth, c.offsetHeight]), rect, `control ${id}`);
      await page.close();
    });
  }

  test('the eigenvalue option is enabled and lists the eigenvalues of the matrix typed', async () => {
    const page = await calculator('rankcalc');
    await page.click(control(page, 1006));
    assert.deepEqual(await page.$$eval('.dialog input[type=radio]', (r) => r.map((x) => [x.checked, x.disabled])), [[false, false], [true, false]]);
    await typeMatrix(page, ID_MATRIX_EDIT, '1 2\n3 4');
    const box = await press(page);
    assert.equal(box.caption, '计算完毕');
    assert.equal(box.text, `${fracmat('rank', '1 2\n3 4').split('\n\n')[0]}\n\n特征值为 (5±√33)/2 `);
    await page.click(control(page, 1005));
    assert.deepEqual(await page.$$eval('.dialog input[type=radio]', (r) => r.map((x) => x.checked)), [true, false]);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('the close box ends the program and the page says so', async () => {
    const page = await calculator('detcalc');
    await page.click('.dialog .close-box');
    await page.waitForSelector('#ended:not([hidden])');
    assert.equal(await page.$('.dialog'), null);
    await page.close();
  });
});

describe('results byte for byte as fracmat gives them', () => {
  const cases = [
    { program: 'detcalc', command: 'det', matrices: ['1/2 2 0\n3 -4 1\n2 1/3 5'], owned: true },
    { program: 'invcalc', command: 'inv', matrices: ['2 1\n-3/4 5'], owned: false },
    { program: 'rankcalc', command: 'rank', radio: 1005, matrices: ['1 2 3\n2 4 6\n1/3 0 -1'], owned: false },
    { program: 'matops', command: 'add', radio: 1007, matrices: ['1/2 1\n0 3', '1/3 -1\n2 2/7'], owned: false },
    { program: 'matops', command: 'sub', radio: 1008, matrices: ['1/2 1\n0 3', '1/3 -1\n2 2/7'], owned: false },
    { program: 'matops', command: 'mul', radio: 1011, matrices: ['1 2 3\n4 5 6', '1\n1/2\n-1/3'], owned: false },
    { program: 'matops', command: 'scale', radio: 1009, matrices: ['1 2\n3 4', '-3/7 5'], owned: false },
    // A in ID_MATRIX_EDIT, B in the box to its right.
    { program: 'solvecalc', command: 'solve', matrices: ['1 1 1 1\n1 2 3 4\n2 3 4 5', '1\n2\n3'], edits: [ID_MATRIX_EDIT, ID_RIGHT_SIDE_EDIT], owned: false },
    { program: 'solvecalc', command: 'solve', matrices: ['1/2 1/3\n1 -1', '11/12 1\n1/6 0'], edits: [ID_MATRIX_EDIT, ID_RIGHT_SIDE_EDIT], owned: false },
    { program: 'eigcalc', command: 'eig', matrices: ['2 0 1\n0 3 -4\n0 1 -1'], owned: false },
    { program: 'eigcalc', command: 'eig', matrices: ['1/2 1\n-1 1/3'], owned: false },
  ];
  for (const { program, command, radio, matrices, owned, edits: given } of cases) {
    test(`${program} ${command}: typed, pressed, shown`, async () => {
      const page = await calculator(program);
      const edits = given ?? (matrices.length === 2 ? [ID_MATRIX1_EDIT, ID_MATRIX_EDIT] : [ID_MATRIX_EDIT]);
      for (const [i, id] of edits.entries()) await typeMatrix(page, id, matrices[i]);
      if (radio !== undefined) await page.click(control(page, radio));
      const box = await press(page);
      assert.equal(box.caption, '计算完毕');
      assert.equal(printed(box.text), fracmat(command, ...matrices));
      assert.equal(await dialogIsInert(page), owned);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  test('full-width digits, solidus and minus are read; other characters skipped', async () => {
    const page = await calculator('detcalc');
    const text = '１／２　３\n－４ 5,0';
    await typeMatrix(page, ID_MATRIX_EDIT, text);
    assert.equal(printed((await press(page)).text), fracmat('det', text));
    await page.close();
  });
});

// Reads the clipboard the pages share, from a page in front.
async function clipboardText(page) {
  await page.bringToFront();
  return page.evaluate(() => navigator.clipboard.readText());
}

async function withControl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

describe('显示步骤 shows the working in a fixed-pitch box', () => {
  const ID_SHOW_WORKING = 1020;
  const cases = [
    { program: 'detcalc', command: 'det', matrices: ['1/2 2 0\n3 -4 1\n2 1/3 5'] },
    { program: 'invcalc', command: 'inv', matrices: ['2 1\n-3/4 5'] },
    { program: 'rankcalc', command: 'rank', radio: 1005, matrices: ['1 2 3\n2 4 6\n1/3 0 -1'] },
    { program: 'matops', command: 'mul', radio: 1011, matrices: ['1 2\n3 4', '1/2 0\n0 -1'] },
    { program: 'solvecalc', command: 'solve', matrices: ['1 2\n3 4', '5\n6'], edits: [ID_MATRIX_EDIT, ID_RIGHT_SIDE_EDIT] },
    { program: 'eigcalc', command: 'eig', matrices: ['2 0 1\n0 3 -4\n0 1 -1'] },
  ];
  // In the font the box's text is drawn in: the widths of 0 1 / - blank 中. And where the box
  // draws each character of the working: the middle of its glyph as many columns from the
  // line's start as the GBK bytes before it, and half its own bytes (λ, ξ, Λ, ±, × and ÷ take
  // two, whatever the font's advance of them), the characters that are not listed.
  const measure = (page) => page.$eval('.box-text', (t) => {
    const context = document.createElement('canvas').getContext('2d');
    context.font = getComputedStyle(t).font;
    const width = (text) => context.measureText(text).width;
    const column = width('0');
    const start = t.getBoundingClientRect().left + t.clientLeft +
      parseFloat(getComputedStyle(t).paddingLeft) - t.scrollLeft;
    const misplaced = [];
    let line = 0, bytes = 0;
    const walker = document.createTreeWalker(t, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      for (let i = 0; i < node.data.length; i++) {
        const c = node.data[i];
        if (c === '\n') {
          line++;
          bytes = 0;
          continue;
        }
        const own = c.codePointAt(0) < 0x80 ? 1 : 2;
        const glyph = document.createRange();
        glyph.setStart(node, i);
        glyph.setEnd(node, i + 1);
        const { left, right } = glyph.getBoundingClientRect();
        const off = (left + right) / 2 - (start + column * (bytes + own / 2));
        if (Math.abs(off) >= 0.5) misplaced.push(`line ${line + 1}, ${c} after ${bytes} columns: ${off.toFixed(1)} px`);
        bytes += own;
      }
    }
    return { characters: ['0', '1', '/', '-', ' ', '中'].map(width), misplaced, text: t.textContent };
  });
  for (const { program, command, radio, matrices, edits: editIds } of cases) {
    test(`${program}: unchecked at first; checked, ${command} --steps; cleared, as before`, async () => {
      const page = await calculator(program);
      const option = `${control(page, ID_SHOW_WORKING)} input[type=checkbox]`;
      assert.equal(await page.$eval(control(page, ID_SHOW_WORKING), (c) => c.textContent), '显示步骤');
      assert.equal(await page.$eval(option, (c) => c.checked), false);
      const edits = editIds ?? (matrices.length === 2 ? [ID_MATRIX1_EDIT, ID_MATRIX_EDIT] : [ID_MATRIX_EDIT]);
      for (const [i, id] of edits.entries()) await setEditText(page, id, matrices[i]);
      if (radio !== undefined) await page.click(control(page, radio));
      await page.click(option);
      assert.equal(await page.$eval(option, (c) => c.checked), true);
      const box = await press(page);
      assert.equal(printed(box.text), fracmat(`${command} --steps`, ...matrices));
      const { characters, misplaced, text } = await measure(page);
      const column = characters[0];
      assert.deepEqual(characters, [column, column, column, column, column, 2 * column]);
      assert.deepEqual(misplaced, []);
      // Selected and copied, the working is its characters as written (a selection's copy
      // ends without the text's final line break).
      await page.$eval('.box .box-text', (t) => getSelection().selectAllChildren(t));
      await withControl(page, 'KeyC');
      assert.equal(await clipboardText(page), text.replace(/\n$/, ''));
      await dismissBox(page);
      await page.click(option);
      assert.equal(printed((await press(page)).text), fracmat(command, ...matrices));
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

describe('refusals, in boxes owned by the dialog', () => {
  const cases = [
    { program: 'detcalc', text: '1 2\n3 0/0', caption: 'Error', message: '分母不能为0' },
    { program: 'invcalc', text: '1 2\n2 4', caption: 'False !', message: '该矩阵的值为0,不存在逆矩阵!' },
    { program: 'invcalc', text: randomMatrixText(21, 21, 'integers', 7), caption: 'Error', message: '矩阵不能超过20行20列' },
    { program: 'invcalc', text: randomMatrixText(21, 2, 'integers', 7), caption: 'Error', message: '矩阵有误' },
    { program: 'rankcalc', text: '1 2\n3 4', caption: 'Error', message: '请选择计算方式' },
    { program: 'matops', text: '1 2\n3 4', caption: 'Error', message: '请选择计算方式' },
    { program: 'solvecalc', text: '2/0 1\n3 4', caption: 'Error', message: '分母不能为0' },
    { program: 'solvecalc', text: '', caption: 'Error', message: '矩阵有误' },
    { program: 'eigcalc', text: '1 2 3\n4 5 6', caption: 'Error', message: '矩阵有误' },
    { program: 'eigcalc', text: randomMatrixText(21, 21, 'integers', 7), caption: 'Error', message: '矩阵不能超过20行20列' },
    { program: 'eigcalc', text: '1 2\n3 4/0', caption: 'Error', message: '分母不能为0' },
  ];
  for (const { program, text, caption, message } of cases) {
    test(`${program}: ${message}`, async () => {
      const page = await calculator(program);
      await setEditText(page, ID_MATRIX_EDIT, text);
      const focusedBefore = await page.evaluate(() => document.activeElement.dataset.id);
      const box = await press(page);
      assert.deepEqual([box.caption, box.text], [caption, message]);
      // The dialog takes no clicks or keys until the box is dismissed.
      assert.equal(await dialogIsInert(page), true);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.closest('.dialog')), null);
      await dismissBox(page);
      assert.equal(await dialogIsInert(page), false);
      assert.equal(await page.evaluate(() => document.activeElement.dataset.id), focusedBefore);
      await page.close();
    });
  }

  test('matops: sizes that do not fit the sum', async () => {
    const page = await calculator('matops');
    await setEditText(page, ID_MATRIX1_EDIT, '1 2\n3 4');
    await setEditText(page, ID_MATRIX_EDIT, '1 2 3');
    await page.click(control(page, 1007));
    const box = await press(page);
    assert.deepEqual([box.caption, printed(box.text)], ['Error', fracmat('add', '1 2\n3 4', '1 2 3')]);
    await page.close();
  });
});

describe('boxes without an owner leave the dialog usable', () => {
  test('a press while a result box is open runs to its end; either box can go first', async () => {
    const page = await calculator('invcalc');
    await setEditText(page, ID_MATRIX_EDIT, '2 1\n1 1');
    const first = await press(page);
    assert.equal(await dialogIsInert(page), false);
    await setEditText(page, ID_MATRIX_EDIT, '1 2\n3 4');
    const second = await press(page);
    assert.deepEqual([printed(first.text), printed(second.text)], [fracmat('inv', '2 1\n1 1'), fracmat('inv', '1 2\n3 4')]);
    // The first box goes while the second's loop is the innermost one.
    await page.$$eval('.box .box-buttons .push', (buttons) => buttons[0].click());
    await page.waitForFunction(() => document.querySelectorAll('.box').length === 1);
    assert.equal((await boxes(page))[0].text, second.text);
    // An owned refusal inside the unowned box's loop blocks the dialog, then frees it.
    await setEditText(page, ID_MATRIX_EDIT, '1 1\n1 1');
    assert.equal((await press(page)).caption, 'False !');
    assert.equal(await dialogIsInert(page), true);
    await dismissBox(page);
    await dismissBox(page);
    assert.equal(await dialogIsInert(page), false);
    await setEditText(page, ID_MATRIX_EDIT, '5');
    assert.equal(printed((await press(page)).text), fracmat('inv', '5'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('the help box opens again while one is open', async () => {
    const page = await calculator('detcalc');
    const help = await press(page, 1002);
    assert.equal(help.caption, 'Brelka行列式计算器v1.0使用说明');
    assert.equal(help.text.split('\n').length, 13);
    await press(page, 1002);
    assert.equal((await boxes(page)).length, 2);
    await page.close();
  });
});

describe('large results fit the screen and scroll', () => {
  test('a 20 x 20 inverse: the whole text, scrolled both ways inside the screen', async () => {
    const page = await calculator('invcalc', { width: 800, height: 360 });
    const text = randomMatrixText(20, 20, 'fractions', 11);
    await setEditText(page, ID_MATRIX_EDIT, text);
    const box = await press(page);
    assert.equal(printed(box.text), fracmat('inv', text));
    // Long lines are laid out in two steps (their beginnings first): all of them in the end.
    await page.waitForFunction(() => {
      const t = document.querySelector('.box-text');
      return t.innerText === t.textContent;
    });
    const geometry = await page.$eval('.box', (b) => {
      const t = b.querySelector('.box-text');
      const r = b.getBoundingClientRect();
      return { inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
        across: t.scrollWidth > t.clientWidth, down: t.scrollHeight > t.clientHeight };
    });
    assert.deepEqual(geometry, { inside: true, across: true, down: true });
    await page.close();
  });
});

describe('keyboard as in the desktop dialog', () => {
  test('typing goes straight into the matrix box; Enter breaks lines in it, Ctrl+Enter calculates', async () => {
    const page = await calculator('detcalc');
    const focused = () => page.evaluate(() => document.activeElement.dataset.id);
    assert.equal(await focused(), String(ID_MATRIX_EDIT));
    await page.keyboard.type('1 2');
    await page.keyboard.press('Enter');
    await page.keyboard.type('3 4');
    assert.equal(await page.$eval(control(page, ID_MATRIX_EDIT), (e) => e.value), '1 2\n3 4');
    await page.keyboard.down('Control');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Control');
    await page.waitForSelector('.box');
    assert.equal(printed((await boxes(page))[0].text), fracmat('det', '1 2\n3 4'));
    // Enter dismisses the box; focus returns to the edit box.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.box').length === 0);
    assert.equal(await focused(), String(ID_MATRIX_EDIT));
    await page.keyboard.press('Tab');
    assert.equal(await focused(), String(ID_CALCULATE));
    await page.keyboard.press('Tab');
    assert.equal(await focused(), '1002');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.box');
    assert.equal((await boxes(page))[0].caption, 'Brelka行列式计算器v1.0使用说明');
    // Ctrl+Enter presses the default button, 计算, from a push button too.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.box').length === 0);
    await page.focus(control(page, 1002));
    await page.keyboard.down('Control');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Control');
    await page.waitForSelector('.box');
    assert.equal(printed((await boxes(page))[0].text), fracmat('det', '1 2\n3 4'));
    await page.close();
  });
});

describe('Tab in reading order', () => {
  test('matops: matrix 1, the operations as one stop, matrix 2, Calculate; the arrow keys choose', async () => {
    const page = await calculator('matops');
    const focused = () => page.evaluate(() => document.activeElement.dataset.id
      || document.activeElement.closest('.control').dataset.id);
    const checked = () => page.$$eval('.dialog input[type=radio]', (all) => all.filter((r) => r.checked).map((r) => r.closest('.control').dataset.id));
    const keys = async (key, ids) => {
      for (const id of ids) {
        await page.keyboard.press(key);
        assert.equal(await focused(), String(id), `${key} to ${id}`);
      }
    };
    assert.equal(await focused(), String(ID_MATRIX1_EDIT));
    await keys('Tab', [1007, ID_MATRIX_EDIT, ID_CALCULATE]);
    await page.keyboard.down('Shift');
    await keys('Tab', [ID_MATRIX_EDIT, 1007, ID_MATRIX1_EDIT]);
    await page.keyboard.up('Shift');
    await keys('Tab', [1007]);
    assert.deepEqual(await checked(), []);
    await keys('ArrowDown', [1008, 1011, 1009, 1007, 1008]);
    await keys('ArrowUp', [1007, 1009]);
    assert.deepEqual(await checked(), ['1009']);
    await keys('Tab', [ID_MATRIX_EDIT]);
    await page.keyboard.down('Shift');
    await keys('Tab', [1009]);
    await page.keyboard.up('Shift');
    await setEditText(page, ID_MATRIX1_EDIT, '1 2');
    await setEditText(page, ID_MATRIX_EDIT, '3');
    const box = await press(page);
    assert.equal(printed(box.text), fracmat('scale', '1 2', '3'));
    await page.close();
  });
});

describe('a narrow phone screen', () => {
  test('the dialog fits the width and still calculates', async () => {
    const page = await calculator('matops', { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    const box = await page.$eval('.dialog', (d) => d.getBoundingClientRect().toJSON());
    assert.ok(box.left >= 0 && box.right <= 360, `dialog from ${box.left} to ${box.right}`);
    assert.ok(box.right - box.left > 300, 'dialog fills the width');
    await setEditText(page, ID_MATRIX1_EDIT, '1 2');
    await setEditText(page, ID_MATRIX_EDIT, '3 4');
    await page.tap(control(page, 1007));
    assert.equal(printed((await press(page)).text), fracmat('add', '1 2', '3 4'));
    await page.close();
  });
});

describe('copy and paste', () => {
  const line = '-'.repeat(27);
  const matrix = '1/2 2 0\n3 -4 1\n2 1/3 5';

  test('Ctrl+C copies a box whole; pasted into detcalc, invcalc\'s inverse gives its determinant', async () => {
    const invcalc = await calculator('invcalc');
    await setEditText(invcalc, ID_MATRIX_EDIT, matrix);
    const inverse = await press(invcalc);
    await withControl(invcalc, 'KeyC');
    assert.equal(await clipboardText(invcalc),
      `${line}\n计算完毕\n${line}\n${inverse.text}\n${line}\n确定   \n${line}\n`);

    const detcalc = await calculator('detcalc');
    await detcalc.click(control(detcalc, ID_MATRIX_EDIT));
    await withControl(detcalc, 'KeyV');
    const pasted = await detcalc.$eval(control(detcalc, ID_MATRIX_EDIT), (e) => e.value);
    assert.equal(pasted, inverse.text.replace(/\n+$/, ''));
    const determinant = await press(detcalc);
    assert.equal(printed(determinant.text), fracmat('det', pasted));
    assert.match(determinant.text, / -6\/217$/);
    await invcalc.close();
    await detcalc.close();
  });

  test('a part of a box selected and copied is that part alone', async () => {
    const page = await calculator('invcalc');
    await setEditText(page, ID_MATRIX_EDIT, matrix);
    const inverse = await press(page);
    const firstRow = inverse.text.split('\n')[0];
    await page.$eval('.box .box-text', (text, length) => {
      const range = document.createRange();
      range.setStart(text.firstChild, 0);
      range.setEnd(text.firstChild, length);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
    }, firstRow.length);
    await withControl(page, 'KeyC');
    assert.equal(await clipboardText(page), firstRow);
    await page.close();
  });

  test('a paste at the end drops its final line breaks; one with text after it keeps them', async () => {
    const page = await calculator('detcalc');
    const edit = control(page, ID_MATRIX_EDIT);
    await page.evaluate(() => navigator.clipboard.writeText('1 2\n3 4\n\n'));
    await page.click(edit);
    await withControl(page, 'KeyV');
    assert.equal(await page.$eval(edit, (e) => e.value), '1 2\n3 4');
    await page.$eval(edit, (e) => { e.value = '5 6'; e.setSelectionRange(0, 0); });
    await withControl(page, 'KeyV');
    assert.equal(await page.$eval(edit, (e) => e.value), '1 2\n3 4\n\n5 6');
    await page.close();
  });
});

describe('phones', () => {
  const phones = [{ width: 360, height: 740 }, { width: 390, height: 844 }];
  const programs = [
    { program: 'detcalc', texts: { [ID_MATRIX_EDIT]: randomMatrixText(20, 20, 'fractions', 3) }, help: 1002 },
    { program: 'invcalc', texts: { [ID_MATRIX_EDIT]: randomMatrixText(20, 20, 'fractions', 3) }, help: 1005 },
    { program: 'matops', texts: { [ID_MATRIX1_EDIT]: randomMatrixText(20, 20, 'fractions', 4), [ID_MATRIX_EDIT]: randomMatrixText(20, 20, 'fractions', 5) }, radio: 1011 },
    { program: 'rankcalc', texts: { [ID_MATRIX_EDIT]: randomMatrixText(20, 20, 'fractions', 6) }, radio: 1005 },
    { program: 'solvecalc', texts: { [ID_MATRIX_EDIT]: randomMatrixText(20, 20, 'fractions', 7), [ID_RIGHT_SIDE_EDIT]: randomMatrixText(20, 1, 'fractions', 8) }, help: 1005 },
    // Small: FLINT's factorisation in WebAssembly reads outside memory on 20 x 20 of fractions.
    { program: 'eigcalc', texts: { [ID_MATRIX_EDIT]: randomMatrixText(6, 6, 'fractions', 9) }, help: 1005 },
  ];

  // The page as wide as the screen: nothing to pan sideways to.
  async function assertFits(page, { width }, what) {
    const widths = await page.evaluate(() => [innerWidth, document.documentElement.scrollWidth]);
    assert.deepEqual(widths, [width, width], `${what}: screen and page widths`);
  }

  // The topmost box: inside the screen, centred across it, its buttons a finger's size, its text
  // no smaller than the dialog's as it is seen.
  async function assertBoxFits(page, { width, height }, what) {
    const box = await page.evaluate(() => {
      const all = document.querySelectorAll('.box');
      const top = all[all.length - 1];
      const rect = (element) => element.getBoundingClientRect().toJSON();
      const client = document.querySelector('.dialog .client');
      const dialogText = client === null ? 12
        : parseFloat(getComputedStyle(client).fontSize) * client.getBoundingClientRect().width / client.offsetWidth;
      return { box: rect(top), buttons: [...top.querySelectorAll('button')].map(rect),
        text: parseFloat(getComputedStyle(top.querySelector('.box-text')).fontSize), dialogText };
    });
    assert.ok(box.box.left >= 0 && box.box.top >= 0 && box.box.right <= width && box.box.bottom <= height,
      `${what}: box inside the screen, ${JSON.stringify(box.box)}`);
    assert.ok(Math.abs(box.box.left + box.box.right - width) <= 1, `${what}: box centred, ${box.box.left}-${box.box.right}`);
    for (const button of box.buttons) {
      assert.ok(button.left >= 0 && button.right <= width && button.top >= 0 && button.bottom <= height, `${what}: button on screen`);
      assert.ok(button.width >= 44 && button.height >= 44, `${what}: button ${button.width} x ${button.height}`);
    }
    assert.ok(box.text >= 12 && box.text >= box.dialogText - 0.01, `${what}: text ${box.text} px, dialog ${box.dialogText} px`);
  }

  for (const phone of phones) {
    for (const { program, texts, help, radio } of programs) {
      test(`${program} at ${phone.width} x ${phone.height}: pages, dialog and boxes fit the screen`, async () => {
        const page = await openCalculator(session, program, { ...phone, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
        await assertFits(page, phone, 'warning');
        await assertBoxFits(page, phone, 'warning');
        await dismissWarning(page);
        await assertFits(page, phone, 'dialog');
        const dialog = await page.$eval('.dialog', (d) => d.getBoundingClientRect().toJSON());
        assert.ok(dialog.left >= 0 && dialog.right <= phone.width, `dialog from ${dialog.left} to ${dialog.right}`);
        for (const [id, text] of Object.entries(texts)) await setEditText(page, id, text);
        if (radio !== undefined) await page.tap(control(page, radio));
        const result = await press(page);
        assert.equal(result.caption, '计算完毕');
        await assertFits(page, phone, 'result');
        await assertBoxFits(page, phone, 'result');
        await dismissBox(page);
        if (help !== undefined) {
          await press(page, help);
          await assertFits(page, phone, 'help');
          await assertBoxFits(page, phone, 'help');
          // Its lines wrap: nothing to scroll sideways to.
          assert.ok(await page.$eval('.box .box-text', (t) => t.scrollWidth <= t.clientWidth), 'help lines wrap');
        }
        assert.deepEqual(page.problems, []);
        await page.close();
      });
    }
    test(`the index at ${phone.width} x ${phone.height} fits the screen`, async () => {
      const page = await session.browser.newPage();
      await page.setViewport({ ...phone, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      await page.goto(`${session.base}index.html`);
      await assertFits(page, phone, 'index');
      await page.close();
    });
  }
});

describe('the phone layout, below 600 pixels', () => {
  const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
  const programs = [
    { program: 'detcalc', command: 'det', matrices: ['1/2 2\n3 -4'] },
    { program: 'invcalc', command: 'inv', matrices: ['2 1\n-3/4 5'] },
    { program: 'matops', command: 'mul', radio: 1011, matrices: ['1 2 3\n4 5 6', '1\n1/2\n-1/3'] },
    { program: 'rankcalc', command: 'rank', radio: 1005, matrices: ['1 2\n2 4'] },
  ];

  // The dialog's controls as the user meets them: in the page's order, each with its id, kind
  // and text; and where each is drawn, with its text's size and the client's rectangle.
  const controls = (page) => page.$eval('.dialog', (dialog) => {
    const rect = (element) => element.getBoundingClientRect().toJSON();
    const textSize = (element) => parseFloat(getComputedStyle(element).fontSize);
    const all = [...dialog.querySelectorAll('.control')].map((c) => {
      const texts = [c, ...c.querySelectorAll('*')].filter((e) => e.tagName === 'TEXTAREA'
        || [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== ''));
      return { id: c.dataset.id, kind: c.tagName, text: c.textContent, rect: rect(c),
        textSize: Math.min(...texts.map(textSize)) };
    });
    const caption = dialog.querySelector('.caption');
    return { all, client: rect(dialog.querySelector('.client')), caption: rect(caption),
      captionText: textSize(caption.querySelector('.caption-text')),
      closeBox: rect(caption.querySelector('.close-box')) };
  });
  const same = (c) => ({ id: c.id, kind: c.kind, text: c.text });
  const right = (r) => r.left + r.width;
  const bottom = (r) => r.top + r.height;
  const size = (r) => `${r.width} x ${r.height}`;

  for (const phone of [{ width: 360, height: 740 }, { width: 390, height: 844 }]) {
    for (const { program, command, radio, matrices } of programs) {
      test(`${program} at ${phone.width} x ${phone.height}: matrix boxes across the screen, controls a finger's size, text 14 pixels or more`, async (t) => {
        const desktop = await calculator(program);
        const template = await controls(desktop);
        await desktop.close();
        const page = await calculator(program, { ...phone, ...touch });
        const shown = await controls(page);
        assert.deepEqual(shown.all.map(same), template.all.map(same), 'the same controls in the same order');
        const matrixBox = program === 'matops' ? ID_MATRIX1_EDIT : ID_MATRIX_EDIT;
        assert.equal(await page.evaluate(() => document.activeElement.dataset.id), String(matrixBox));
        const { client } = shown;
        assert.ok(client.left >= 0 && right(client) <= phone.width, `client ${client.left}-${right(client)}`);
        assert.ok(shown.caption.height >= 44 && shown.closeBox.width >= 44 && shown.closeBox.height >= 44,
          `caption ${shown.caption.height} high, close box ${size(shown.closeBox)}`);
        assert.ok(shown.captionText >= 14, `caption text ${shown.captionText} px`);
        const placed = shown.all.filter((c) => c.id !== '-1');
        for (const c of placed) {
          const what = `control ${c.id} (${c.kind}) ${size(c.rect)} at ${c.rect.left}, ${c.rect.top}`;
          assert.ok(c.rect.width >= 44 && c.rect.height >= 44, what);
          assert.ok(c.rect.left >= client.left && right(c.rect) <= right(client), `${what}: inside`);
          assert.ok(c.textSize >= 14, `${what}: text ${c.textSize} px`);
          if (c.kind === 'TEXTAREA')
            assert.ok(c.rect.width >= client.width - 40, `${what}: across the client, ${client.width} wide`);
          for (const other of placed) {
            if (other === c) continue;
            const apart = right(c.rect) <= other.rect.left || right(other.rect) <= c.rect.left
              || bottom(c.rect) <= other.rect.top || bottom(other.rect) <= c.rect.top;
            assert.ok(apart, `${what} and ${other.id} overlap`);
          }
        }
        // In tab order from the top down: each below the one before it or to its right.
        for (let i = 1; i < placed.length; ++i) {
          const [before, next] = [placed[i - 1].rect, placed[i].rect];
          assert.ok(next.top >= bottom(before) || next.left >= right(before), `${placed[i].id} after ${placed[i - 1].id}`);
        }
        for (const c of shown.all.filter((g) => g.id === '-1'))
          assert.ok(c.textSize >= 14, `group box ${c.text}: text ${c.textSize} px`);
        t.diagnostic(`${program} at ${phone.width}: client ${size(client)}; ` +
          placed.map((c) => `${c.id} ${size(c.rect)}`).join(', ') + `; text ${Math.min(...shown.all.map((c) => c.textSize))} px`);

        // Typed and tapped where the controls are drawn, it calculates.
        const edits = matrices.length === 2 ? [ID_MATRIX1_EDIT, ID_MATRIX_EDIT] : [ID_MATRIX_EDIT];
        for (const [i, id] of edits.entries()) {
          await page.tap(control(page, id));
          await page.keyboard.type(matrices[i]);
        }
        if (radio !== undefined) await page.tap(control(page, radio));
        await page.tap(control(page, ID_CALCULATE));
        await page.waitForSelector('.box');
        assert.equal(printed((await boxes(page))[0].text), fracmat(command, ...matrices));
        assert.deepEqual(page.problems, []);
        await page.close();
      });
    }
  }

  // The topmost box: its text 14 pixels or more, its buttons a finger's size, all inside the
  // screen; whether its text scrolls across.
  async function topBox(page, phone) {
    const box = await page.evaluate(() => {
      const all = document.querySelectorAll('.box');
      const top = all[all.length - 1];
      const text = top.querySelector('.box-text');
      return { rect: top.getBoundingClientRect().toJSON(),
        buttons: [...top.querySelectorAll('button')].map((b) => b.getBoundingClientRect().toJSON()),
        sizes: [text, top.querySelector('.caption-text'), top.querySelector('.box-buttons .push')]
          .map((e) => parseFloat(getComputedStyle(e).fontSize)),
        across: text.scrollWidth > text.clientWidth };
    });
    assert.ok(box.rect.left >= 0 && box.rect.top >= 0 && right(box.rect) <= phone.width && bottom(box.rect) <= phone.height,
      `box inside the screen: ${JSON.stringify(box.rect)}`);
    for (const button of box.buttons) assert.ok(button.width >= 44 && button.height >= 44, `button ${size(button)}`);
    assert.ok(box.sizes.every((s) => s >= 14), `text, caption, button: ${box.sizes} px`);
    return box;
  }

  test('at 360 x 740 the boxes are usable: the warning wraps, a refusal and a long result scroll inside the screen', async (t) => {
    const phone = { width: 360, height: 740 };
    const page = await openCalculator(session, 'invcalc', { ...phone, ...touch });
    const warningBox = await topBox(page, phone);
    assert.equal(warningBox.across, false, 'the warning wraps');
    await dismissWarning(page);
    await setEditText(page, ID_MATRIX_EDIT, '1 2\n2 4');
    assert.equal((await press(page)).caption, 'False !');
    await topBox(page, phone);
    await page.tap('.box .box-buttons .push');
    await page.waitForFunction(() => document.querySelectorAll('.box').length === 0);
    const text = randomMatrixText(20, 20, 'fractions', 11);
    await setEditText(page, ID_MATRIX_EDIT, text);
    assert.equal(printed((await press(page)).text), fracmat('inv', text));
    const long = await topBox(page, phone);
    assert.ok(long.across, 'the inverse scrolls across');
    t.diagnostic(`warning box ${size(warningBox.rect)}, result box ${size(long.rect)}, OK ${size(long.buttons[1])}`);
    await page.close();
  });

  test('from 600 pixels up the template\'s layout, at its own size; the layouts follow the screen as it turns', async () => {
    const layout = (page) => page.$eval('.dialog', (d) => ({
      scaled: d.getBoundingClientRect().width / d.offsetWidth,
      client: [d.querySelector('.client').offsetWidth, d.querySelector('.client').offsetHeight],
      controls: [...d.querySelectorAll('.control')].map((c) => [c.offsetLeft, c.offsetTop, c.offsetWidth, c.offsetHeight]),
    }));
    const desktop = await calculator('matops');
    const template = await layout(desktop);
    await desktop.close();
    const page = await calculator('matops', { width: 600, height: 800, ...touch });
    assert.deepEqual(await layout(page), { ...template, scaled: 1 });
    // The page lays the dialog out again once the browser tells it of the new size.
    const resize = async (width) => {
      await page.setViewport({ width, height: 800, ...touch });
      await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, width);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
    };
    await resize(599);
    assert.equal((await layout(page)).client[0], 599 - 16 - 2, 'the phone layout, as wide as the screen');
    await resize(600);
    assert.deepEqual(await layout(page), { ...template, scaled: 1 });
    await page.close();
  });
});

describe('the page across a close and over the file system', () => {
  test('closing the dialog keeps the typed matrices for the tab; opened again, it shows them', async () => {
    const page = await calculator('matops');
    await typeMatrix(page, ID_MATRIX1_EDIT, '1 2\n3 4');
    await typeMatrix(page, ID_MATRIX_EDIT, '5 6');
    await page.click('.dialog .close-box');
    await page.waitForSelector('#ended:not([hidden])');
    await Promise.all([page.waitForNavigation(), page.click('#ended a')]);
    await page.waitForSelector('.box');
    await dismissWarning(page);
    const texts = (p) => p.$$eval('.dialog textarea', (all) => all.map((e) => e.value));
    assert.deepEqual(await texts(page), ['1 2\n3 4', '5 6']); // in tab order: matrix 1 first
    await page.close();
    // Another tab starts empty.
    const other = await calculator('matops');
    assert.deepEqual(await texts(other), ['', '']);
    await other.close();
  });

  // Which of the program's files the page fetched.
  async function openAndWatch(url) {
    const page = await session.browser.newPage();
    const fetched = [];
    page.on('response', (response) => fetched.push(response.url().replace(/^.*\//, '')));
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(url);
    await page.waitForSelector('.box');
    await dismissWarning(page);
    await setEditText(page, ID_MATRIX_EDIT, '1 2\n3 4');
    assert.equal(printed((await press(page)).text), fracmat('det', '1 2\n3 4'));
    assert.deepEqual(problems, []);
    await page.close();
    return fetched.filter((name) => /^detcalc.*\.(html|js|wasm)$/.test(name)).sort();
  }

  test('served over http, the WebAssembly is a file of its own', async () => {
    assert.deepEqual(await openAndWatch(`${session.base}detcalc.html`), ['detcalc.html', 'detcalc.js', 'detcalc.wasm']);
  });

  test('opened from the file system, the page takes its program with the WebAssembly inside', async () => {
    const fetched = await openAndWatch(pathToFileURL(join(session.folder, 'detcalc.html')).href);
    assert.deepEqual(fetched, ['detcalc-embedded.js', 'detcalc.html']);
  });
});

describe('a press rehearsed while the page is idle', () => {
  // How many WebAssembly functions the browser compiles lazily, on their first call, while the
  // action runs.
  async function lazilyCompiled(page, action) {
    await page.tracing.start({ categories: ['v8.wasm'] });
    await action();
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    return trace.traceEvents.filter((event) => event.name === 'wasm.CompileLazy').length;
  }

  const presses = [
    { program: 'detcalc', command: 'det' },
    { program: 'invcalc', command: 'inv' },
    { program: 'rankcalc', command: 'rank', radio: 1005 },
    { program: 'matops', command: 'mul', radio: 1011, edits: [ID_MATRIX1_EDIT, ID_MATRIX_EDIT] },
    { program: 'solvecalc', command: 'solve', edits: [ID_MATRIX_EDIT, ID_RIGHT_SIDE_EDIT] },
    // At the largest order its rehearsal takes: FLINT's factorisation in WebAssembly reads
    // outside memory on 20 x 20 of fractions.
    { program: 'eigcalc', command: 'eig', order: 10 },
  ];
  for (const { program, command, radio, edits = [ID_MATRIX_EDIT], order = 20 } of presses) {
    test(`${program}: the first press finds its code compiled, and shows its result`, async () => {
      const page = await openCalculator(session, program);
      await page.evaluate(() => dialogLayer.rehearsed);
      await dismissWarning(page);
      const matrices = edits.map((id, i) => randomMatrixText(order, order, 'fractions', i + 1));
      for (const [i, id] of edits.entries()) await setEditText(page, id, matrices[i]);
      if (radio !== undefined) await page.click(control(page, radio));
      let box;
      assert.equal(await lazilyCompiled(page, async () => { box = await press(page); }), 0);
      assert.equal(printed(box.text), fracmat(command, ...matrices));
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  // The rehearsal presses with each option of rankcalc: 特征值's eigen analysis is compiled too.
  test('rankcalc: the first press with 特征值 finds its code compiled', async () => {
    const page = await openCalculator(session, 'rankcalc');
    await page.evaluate(() => dialogLayer.rehearsed);
    await dismissWarning(page);
    const matrix = randomMatrixText(20, 20, 'fractions', 1);
    await setEditText(page, ID_MATRIX_EDIT, matrix);
    await page.click(control(page, 1006));
    let box;
    assert.equal(await lazilyCompiled(page, async () => { box = await press(page); }), 0);
    assert.ok(box.text.startsWith(`${fracmat('rank', matrix).split('\n\n')[0]}\n\n特征值为 `));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  test('matops: a rehearsal shows nothing and leaves the typed matrices, the choice and the focus', async () => {
    const page = await calculator('matops');
    await page.evaluate(() => dialogLayer.rehearsed);
    await typeMatrix(page, ID_MATRIX1_EDIT, '1 2\n3 4');
    await typeMatrix(page, ID_MATRIX_EDIT, '5 6\n7 8');
    await page.click(control(page, 1007));
    await page.$eval(control(page, ID_MATRIX_EDIT), (edit) => { edit.focus(); edit.setSelectionRange(1, 3); });
    const seen = () => page.evaluate(() => ({
      boxes: document.querySelectorAll('.box').length,
      title: document.title,
      edits: [...document.querySelectorAll('.dialog textarea')].map((edit) => edit.value),
      checked: [...document.querySelectorAll('.dialog input[type=radio]')].map((radio) => radio.checked),
      kept: Object.entries(sessionStorage).sort(),
      focus: document.activeElement.closest('.control')?.dataset.id,
      selection: [document.activeElement.selectionStart, document.activeElement.selectionEnd],
      ended: document.getElementById('ended').hidden,
    }));
    const before = await seen();
    // Every step again, at once, while the user's matrices are in the dialog.
    const steps = await page.evaluate(() => {
      let step = 0;
      while (_page_rehearse(step) !== 0) ++step;
      return step;
    });
    assert.ok(steps > 0);
    assert.deepEqual(await seen(), before);
    assert.equal(printed((await press(page)).text), fracmat('add', '1 2\n3 4', '5 6\n7 8'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
